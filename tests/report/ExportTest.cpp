/*
 * Writes the fixture report to PDF and XLSX files and checks what other programs read back from
 * them. The fixture generates the document once before each test, the test exports it to a
 * temporary folder, and pdftotext or unzip turns the file into text to search. Both tools must be
 * installed where the tests run. The conversion of number formats for Excel is tested on its own,
 * without a file.
 */
#include "FixtureReport.h"
#include "report/output/PdfExport.h"
#include "report/engine/ReportGenerator.h"
#include "report/output/XlsxExport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vorlix::report::testing {
namespace {

// Returns what the program writes to standard output. If it cannot be started the result is empty,
// so the test fails on its contents and not here.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        generator.run();
    }

    QTemporaryDir folder;
    FixtureReport report;
    // Declared after report, since members are built in this order and the generator takes the
    // report. The fixed time keeps the output the same on every run.
    ReportGenerator generator{report, QDateTime(QDate(2026, 12, 16), QTime(9, 30))};
};

TEST_F(ExportTest, PdfHoldsEachPagesTexts) {
    const QString path = folder.filePath("Invoices.pdf");
    writePdf(generator.document(), path);

    // pdftotext ends each page with a form feed, so the split leaves an empty last part, which
    // would count as a third page if it were not skipped.
    const QStringList pages = run("pdftotext", {"-layout", path, "-"}).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    // Alpha's total is 10.50 + 21.00 + ... + 105.00 = 577.50, and Beta's is 10 times 1,000.00.
    for (const char* text :
         {"Invoices: by customer", "Total Alpha", "577.50", "10,000.00", "(50.00)", "Page 1"})
        EXPECT_TRUE(pages[0].contains(text)) << text;
    // Gamma comes to -50 + 20.125 + 30 = 0.125, and the grand total to 577.50 + 10,000 + 0.125 =
    // 10,577.625.
    for (const char* text : {"Total Gamma", "0.125", "Grand total", "10,577.625", "Page 2"})
        EXPECT_TRUE(pages[1].contains(text)) << text;
    EXPECT_FALSE(pages[1].contains("Alpha"));
}

TEST_F(ExportTest, XlsxKeepsRowsColumnsAndNumbers) {
    const QString path = folder.filePath("Invoices.xlsx");
    writeXlsx(generator.document(), path);

    // An XLSX file is a zip archive. Texts are kept once in sharedStrings.xml and the cells hold
    // only their index, so texts and numbers are looked for in different parts.
    const QString strings = run("unzip", {"-p", path, "xl/sharedStrings.xml"});
    const QString sheet = run("unzip", {"-p", path, "xl/worksheets/sheet1.xml"});
    const QString styles = run("unzip", {"-p", path, "xl/styles.xml"});
    for (const char* text : {"Invoices: by customer", "Total Alpha", "Grand total", "Page 2"})
        EXPECT_TRUE(strings.contains(text)) << text;
    EXPECT_FALSE(strings.contains("577.50"));  // amounts are numbers, not texts
    // Row 4 is Alpha's first invoice: number and description in A and B; the amount in D, as the
    // page footer's "Page n" starts a column of its own between them.
    const QRegularExpression firstInvoice(
        R"(<c r="A4"><v>1001</v></c><c r="B4" t="s"><v>\d+</v></c><c r="D4" s="\d+"><v>10.5</v></c></row>)");
    EXPECT_TRUE(firstInvoice.match(sheet).hasMatch())
        << sheet.mid(sheet.indexOf("<row r=\"4\""), 200).toStdString();
    EXPECT_TRUE(sheet.contains("<v>577.5</v>"));
    EXPECT_TRUE(sheet.contains("<v>10577.625</v>"));
    EXPECT_TRUE(styles.contains(R"x(formatCode="#,###,##0.00#;(#,###,##0.00#)")x"));
}

TEST(ExcelNumberFormatTest, QuotesLiteralLetters) {
    EXPECT_EQ(excelNumberFormat("#,###,##0.00#;(#,###,##0.00#)"), "#,###,##0.00#;(#,###,##0.00#)");
    // The letters CR are put in quotes so that Excel prints them as they stand; a format without
    // letters comes back unchanged.
    EXPECT_EQ(excelNumberFormat("#,###,##0.00#;#,###,##0.00#CR"), "#,###,##0.00#;#,###,##0.00#\"CR\"");
}

}  // namespace
}  // namespace vorlix::report::testing
