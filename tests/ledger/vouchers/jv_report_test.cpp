// The printed journal voucher: its header marks, lines with debit and credit
// columns, account keys with sub-accounts, totals, and an empty voucher.
#include "ledger/accounts/GLAccountCaptions.h"
#include "ledger/vouchers/entry/JVReport.h"
#include "../posting_fixture.h"

#include "report/output/PdfExport.h"
#include "report/engine/ReportGenerator.h"

namespace vorlix::test {
namespace {

using ledger::AccountNamewSubs;
using ledger::GLAccountwSubs;
using ledger::TrptJV;

// Rows go straight into the tables through append, and render turns them into page text, so the
// checks are on printed words rather than layout. GoogleTest builds a new fixture for each test,
// so the two tests don't see each other's vouchers.
class JVReportTest : public ::testing::Test {
protected:
    engine::Database& db() { return company.db(); }
    // Values are taken by position, so their order must follow the table's columns. A row may stop
    // early: the voucher without lines gives just its first eight values.
    void append(const QString& table, const QVariantList& row) {
        engine::Table t(db(), table);
        t.open();
        t.appendRecord(row);
    }
    // The fixed print time of 15 January 2026, 09:30 keeps the result independent of the day of
    // the run. run() has to come before document() is read, and the text returned is that of the
    // first page.
    QString render(qint64 jvid, int number, const QString& pdf = {}) {
        TrptJV rpt(db());
        rpt.setSelectedJV(jvid, number);
        report::ReportGenerator generator(rpt, QDateTime(QDate(2026, 1, 15), QTime(9, 30)));
        generator.run();
        if (!pdf.isEmpty())
            report::writePdf(generator.document(), pdf);
        return generator.document().pageText(0);
    }
    TestCompany company;
};

TEST_F(JVReportTest, PrintsTheVoucherLinesWithDebitsCreditsAndTotals) {
    append("GLAccnt", {1000, "1000", "Cash", QVariant(), 1, false, false});
    append("GLAccnt", {4000, "4000", "Sales", QVariant(), 3, false, false});
    append("GLAcSub2", {5, "05", "East", false});
    append("GLAcSub1", {1, "01", "Shop", false});
    const QVariant none;
    append("JV", {7, 2024, 3, 1042, "GL", "JV", QDate(2024, 3, 5), "Month end", none, none, none, none, none, none,
                  none, QVariant::fromValue(engine::Currency::fromDouble(1234.5)), false, true, true});
    auto money = [](double x) { return QVariant::fromValue(engine::Currency::fromDouble(x)); };
    // The first sub-account is empty and the second filled, which must print as 1000- -05, with a
    // blank holding the empty place.
    append("JVDet", {7, 1, 1000, none, 5, none, money(1234.5), "Takings"});
    append("JVDet", {7, 2, 4000, 1, none, none, money(-1234.5), ""});
    append("JVDet", {7, 3, 4000, none, none, none, money(0), "Nothing"});

    // With the variable unset the path is empty and render writes no PDF.
    const QString text = render(7, 1042, qEnvironmentVariable("VORLIX_JV_REPORT_PDF"));
    // The amount -1234.5 is expected as 1,234.50 without a sign, because its column shows the
    // side. A zero line still prints 0.00.
    for (const char* expected : {"JV:  1042", "Source: | GL JV", "Period: | 3/2024", "Date: | 05 Mar 2024",
                                 "Description: | Month end", "Auto-Reverse   Periódico",
                                 "Debit | Credit | Account no. | Name | Description",
                                 "1,234.50 | 1000- -05 | Cash - East | Takings",
                                 "1,234.50 | 4000-01 | Sales - Shop",
                                 "0.00 | 4000 | Sales | Nothing",
                                 "1,234.50 | 1,234.50 | Totals:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(JVReportTest, VoucherWithoutLinesPrintsTheTitleWithAnEmptyBody) {
    append("JV", {8, 2024, 3, 1043, "GL", "JV", QDate(2024, 3, 5), "Nothing yet"});
    const QString text = render(8, 1043);
    EXPECT_TRUE(text.contains("JV:  1043")) << text.toStdString();
    EXPECT_FALSE(text.contains("Totals:")) << text.toStdString();
}

TEST(JVReportText, AccountKeysAndMarks) {
    // An empty part before a filled one becomes a blank between dashes, while empty parts at the
    // end are dropped.
    EXPECT_EQ(GLAccountwSubs("1000", "", "05", ""), "1000- -05");
    EXPECT_EQ(GLAccountwSubs("1000", "", "", "07"), "1000- - -07");
    EXPECT_EQ(GLAccountwSubs("1000", "01", "", ""), "1000-01");
    EXPECT_EQ(GLAccountwSubs("1000", "01", "02", "03"), "1000-01-02-03");
    // Names skip an empty part without leaving a placeholder, unlike the keys.
    EXPECT_EQ(AccountNamewSubs("Cash", "", "East", ""), "Cash - East");
    EXPECT_EQ(TrptJV::markText(true, true), QString::fromUtf8("Auto-Reverse   Periódico"));
    EXPECT_EQ(TrptJV::markText(false, true), QString::fromUtf8("Periódico"));
    EXPECT_EQ(TrptJV::markText(false, false), "");
}

}  // namespace
}  // namespace vorlix::test
