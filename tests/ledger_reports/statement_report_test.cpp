// The printed statement: period text and Period To rule, the columns of each
// format, line styles, account detail rows and the title band.
#include "engine/Query.h"
#include "ledger_reports/statements/StatementColumns.h"
#include "report/engine/ReportMemo.h"
#include "statement_report_fixture.h"

namespace vorlix::ledger_reports::test {

namespace {

// Generates statements over the fixture's company and compares the page text, and in places the
// colour, width and position of single items. Most tests create a report with a format and
// periods, set options on it, and let the fixture prepare and run it. Options therefore have to be
// set before text() or generate() is called. The footer is constant because the fixture gives the
// generator a fixed print time.
constexpr const char* kFooter = "Printed at 1 Jun 2024 09:00:00 | Page 1";

// Converts pixels at 96 to the inch, so 56 pixels are about 14.82 mm.
double mm(double pixels) {
    return pixels * 25.4 / 96;
}

// The line covers both bank accounts, so Banks shows their sum: 1,500 opening and 11 a period this
// year, and 50 in period 12 of last year. The expected amounts below follow from these figures.
class StatementColumnsTest : public StatementReportTest {
  protected:
    void SetUp() override {
        StatementReportTest::SetUp();
        line(1, 1, "Banks", "Detail");
        range(1, "110", "111");
    }
};

// A periodTo of 0 means a single period.
struct FormatCase {
    const char* format;
    int period, periodTo;
    const char* expected;  // the page without title and footer
};

TEST_F(StatementColumnsTest, PeriodTextAndColumnsByFormat) {
    // Balance and period comparison formats report on Period To alone: 3 to 5 prints as 5/2024,
    // with 1,500 + 5 x 11 = 1,555 against 1,544 for period 4. The other net change formats sum the
    // range, so 2 to 6 gives 5 x 11 = 55 and 66 to date. From period 1 the range equals the year
    // to date, and that column is dropped. In period 1 the prior period is period 12 of last year:
    // 11 - 50 = (39.00). An unknown format prints no amounts.
    const FormatCase cases[] = {
        {"Balance: Compare period", 3, 5,
         "Period: 5/2024\nPeriod 5 | Prior Period | Variance\nBanks | 1,555.00 | 1,544.00 | 11.00"},
        {"Net Change: Simple", 2, 6,
         "Period: 2/2024 - 6/2024\nPeriod 2-6 | Year to Date\nBanks | 55.00 | 66.00"},
        {"Net Change: Simple", 1, 6, "Period: 1/2024 - 6/2024\nBanks | 66.00"},
        {"Net Change: Compare year", 1, 3,
         "Period: 1/2024 - 3/2024\nThis Year | Last Year | Variance\nBanks | 33.00 | 0.00 | 33.00"},
        {"Net Change: Compare year", 2, 0,
         "Period: 2/2024\nPeriod 2 | Period 2 | Year to Date | Year to Date\n"
         "This Year | Last Year | Variance | This Year | Last Year | Variance\n"
         "Banks | 11.00 | 0.00 | 11.00 | 22.00 | 0.00 | 22.00"},
        {"Net Change: Compare month", 3, 5,
         "Period: 5/2024\nPeriod 5 | Prior Period | Variance | Year to Date\nBanks | 11.00 | 11.00 | 0.00 | "
         "55.00"},
        {"Net Change: Compare period", 1, 0,
         "Period: 1/2024\nPeriod 1 | Prior Period | Variance | Year to Date\nBanks | 11.00 | 50.00 | (39.00) "
         "| 11.00"},
        {"Net Change: Compare budget", 1, 2,
         "Period: 1/2024 - 2/2024\nActual | Budget | Variance\nBanks | 22.00 | 0.00 | 22.00"},
        {"Balance: Simple", 3, 0, "Period: 3/2024\nBanks | 1,533.00"},
        {"Balance: Compare year", 1, 12,
         "Period: 12/2024\nThis Year | Last Year | Variance\nBanks | 1,632.00 | 50.00 | 1,582.00"},
        {"Balance: Compare budget", 2, 0,
         "Period: 2/2024\nActual | Budget | Variance\nBanks | 1,522.00 | 0.00 | 1,522.00"},
        {"Not a format", 2, 4, "Period: 2/2024 - 4/2024\nBanks"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.period) + "-" +
                     std::to_string(c.periodTo));
        auto rpt = report(c.format, c.period, c.periodTo);
        // The whole page is compared, so an unexpected column or heading row fails the case as
        // well.
        EXPECT_EQ(text(*rpt), QString("Statement\n") + c.expected + "\n" + kFooter);
    }
}

TEST_F(StatementColumnsTest, SubAccountFilterNamesTheListsAboveZero) {
    // An id of 0 leaves that list unrestricted, and the position of the argument decides the field
    // number. Without any restriction the filter is empty text.
    EXPECT_EQ(subAccountFilter(0, 7, 3), "(SubAccount2ID = 7) AND (SubAccount3ID = 3)");
    EXPECT_EQ(subAccountFilter(5, 0, 0), "(SubAccount1ID = 5)");
    EXPECT_EQ(subAccountFilter(0, 0, 0), "");
}

TEST_F(StatementColumnsTest, SubAccountFilterHidesOtherPositionsFromEveryLine) {
    line(2, 2, "Sales", "Detail");
    range(2, "400");
    auto rpt = report("Net Change: Simple", 2);
    // The bank amounts carry no sub-accounts, so they drop to zero, while Sales was posted with 30
    // in the third list. Its amounts stay negative, -300 and -200 - 300 = -500, because the line
    // type is Detail and not Detail Revenue.
    rpt->SubAccount3ID = 30;
    EXPECT_EQ(text(*rpt), QString("Statement\nPeriod: 2/2024\nPeriod 2 | Year to Date\n"
                                  "Banks | 0.00 | 0.00\nSales | (300.00) | (500.00)\n") +
                              kFooter);
}

class MemoryTablesTest : public StatementColumnsTest {
  protected:
    void exec(const QString& sql) {
        engine::Query query(db());
        query.sql = {sql};
        query.execSql();
    }
};

TEST_F(MemoryTablesTest, TheReportReadsTheTablesItIsPointedAt) {
    // Memory copies of the definition, changed so that only they give this text.
    for (const char* table : {"FStmtLin", "FStmtLAc", "FStmtLTo"})
        exec(QString("SELECT * INTO \"\\Memory\\%1\" FROM %1").arg(table));
    exec("UPDATE \"\\Memory\\FStmtLin\" SET LineHeading = 'Banks in memory'");
    exec("SELECT * INTO \"\\Memory\\GLActual\" FROM GLActual");
    // Period 2 of Bank becomes 1000 in the copy, while GLActual keeps 10.
    exec("UPDATE \"\\Memory\\GLActual\" SET Amount2 = 1000 WHERE GLAccountID = 1");

    auto rpt = report("Net Change: Simple", 2);
    rpt->statementTables = {"\"\\Memory\\FStmtLin\"", "\"\\Memory\\FStmtLAc\"", "\"\\Memory\\FStmtLTo\""};
    // Still 11.00 and 22.00: redirecting the definition tables does not redirect the amounts,
    // although a changed copy of GLActual exists by now.
    EXPECT_TRUE(text(*rpt).contains("Banks in memory | 11.00 | 22.00"));
    auto revalued = report("Net Change: Simple", 2);
    // AutoForex makes the report take its amounts from the memory copy, which therefore has to
    // exist first. Period 2 gives 1000 + 1 = 1,001 and the year to date 10 + 1000 + 2 = 1,012. The
    // heading is the stored one again, since statementTables is left alone here.
    revalued->AutoForex = true;
    EXPECT_TRUE(text(*revalued).contains("Banks | 1,001.00 | 1,012.00"));
}

class AccountDetailTest : public StatementReportTest {
  protected:
    void SetUp() override {
        StatementReportTest::SetUp();
        line(1, 1, "Banks", "Detail");
        range(1, "110", "111");
        line(2, 2, "Sales", "Detail Revenue");
        range(2, "400");
        line(3, 3, "Total", "Total");
        // Sales is not linked, so Total equals Banks.
        link(1, 3);
    }
};

TEST_F(AccountDetailTest, DetailLinesPrintAGreyRowPerPosition) {
    auto rpt = report("Net Change: Simple", 2);
    rpt->AccountDetailOn = true;
    const report::ReportDocument& document = generate(*rpt);
    // Account rows follow the sign of their line, so the Sales position prints 300.00 like the
    // line above it. An empty second sub-account leaves a blank between its hyphens, as in 400-10-
    // -30, and adds no name. The Total line gets no account rows.
    EXPECT_EQ(document.pageText(0), QString("Statement\nPeriod: 2/2024\nPeriod 2 | Year to Date\n"
                                            "Banks | 11.00 | 22.00\n"
                                            "110  Bank | 10.00 | 20.00\n"
                                            "111  Cash | 1.00 | 2.00\n"
                                            "Sales | 300.00 | 500.00\n"
                                            "400-10- -30  Sales - North - Retail | 300.00 | 500.00\n"
                                            "Total | 11.00 | 22.00\n") +
                                        kFooter);
    for (const report::ReportItem& item : document.pages[0].items) {
        // Picks one label and one amount: 2.00 is the year to date of Cash and occurs nowhere else
        // on the page.
        if (item.text == "110  Bank" || item.text == "2.00") {
            EXPECT_EQ(item.color, QColor(120, 120, 120)) << item.text.toStdString();
        }
    }
}

TEST_F(AccountDetailTest, ARangeFromPeriodOneHidesTheYearToDateInTheRowsToo) {
    auto rpt = report("Net Change: Simple", 1, 2);
    rpt->AccountDetailOn = true;
    const QString page = text(*rpt);
    // The line breaks on both sides prove that 20.00, two periods of 10, is the last column of the
    // row.
    EXPECT_TRUE(page.contains("\n110  Bank | 20.00\n")) << page.toStdString();
    auto off = report("Net Change: Simple", 1, 2);
    EXPECT_FALSE(text(*off).contains("110  Bank"));
}

TEST_F(AccountDetailTest, TotalLinesCarryRulesOverTheVisibleColumns) {
    auto rpt = report("Net Change: Compare budget", 1, 3);
    const report::ReportDocument& document = generate(*rpt);
    int rules = 0;
    // Rules are recognised by their width of 50 pixels, which leaves out other lines on the page.
    // The range starts at period 1, so Actual, Budget and Variance are the visible columns, with
    // one rule each.
    for (const report::ReportItem& item : document.pages[0].items)
        if (item.kind == report::ReportItem::Kind::Line && qAbs(item.rect.width() - mm(50)) < 0.01)
            ++rules;
    EXPECT_EQ(rules, 3);
}

// No statement lines are added, so the page holds little besides the title band.
class TitleBandTest : public StatementReportTest {};

TEST_F(TitleBandTest, WithoutSubAccountsAndNotesTheBandIs56High) {
    auto rpt = report("Balance: Simple", 3);
    const report::ReportDocument& document = generate(*rpt);
    EXPECT_NEAR(rpt->titleBand.heightMm, mm(56), 0.01);
    // An empty statement: one page of title, headings and footer.
    EXPECT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.pageText(0), QString("Statement\nPeriod: 3/2024\n") + kFooter);
}

TEST_F(TitleBandTest, NotesTakeThePlaceOfAnEmptySubAccountTextAndGrowTheBand) {
    auto rpt = report("Balance: Compare year", 3);
    rpt->memoNotes->lines =
        QStringList{"First note", "Second note", "Third note", "Fourth note", "Fifth note"};
    const report::ReportDocument& document = generate(*rpt);
    const double top = document.pageSetup.printableRectMm().top();
    // Both start at 0, so a text missing from the page fails the checks below. Positions are
    // measured from the top of the printable area.
    double firstNote = 0, heading = 0;
    for (const report::ReportItem& item : document.pages[0].items) {
        if (item.text == "First note")
            firstNote = item.rect.top() - top;
        if (item.text == "This Year")
            heading = item.rect.top() - top;
    }
    EXPECT_NEAR(firstNote, mm(41), 0.01);
    // The column headings must clear all five note lines and also lie at least 71 pixels down; the
    // 0.01 allows for rounding.
    EXPECT_GT(heading, mm(41) + 5 * rpt->memoNotes->lineHeightMm() - 0.01);
    EXPECT_GT(heading, mm(71) - 0.01);
}

}  // namespace

}  // namespace vorlix::ledger_reports::test
