// The trial balance, general ledger and summary reports over a small ledger,
// on both backends, read back as the text of their pages.
#include "gl_report_fixture.h"
#include "ledger_reports/reports/GeneralLedgerReport.h"
#include "ledger_reports/reports/GeneralLedgerSummaryReport.h"
#include "ledger_reports/reports/TrialBalanceReport.h"
#include "support/TestDatabase.h"

namespace vorlix::ledger_reports::test {

namespace {

// Runs the report object directly, without the wizard, so each run sets the periods and the
// query's parameters by hand before opening the query. A periodTo of 0 means a single period.
class TrialBalanceTest : public GLReportTest {
  protected:
    QStringList run(int period, int periodTo = 0, int year = kYear) {
        TrptTrialBalance rpt(db());
        rpt.GLPeriod = period;
        rpt.GLPeriodTo = periodTo;
        rpt.qryGLAccnt.setParam("SelectedGLYear1", year);
        rpt.qryGLAccnt.setParam("SelectedGLYear2", year);
        rpt.qryGLAccnt.open();
        return rows(rpt);
    }
};

TEST_P(TrialBalanceTest, PositionsAmountsAndTotals) {
    const QStringList printed = run(1);
    // The figures are actual change, actual balance, budget change and budget balance. A change of
    // 10.00 with a balance of 110.00 means 100.00 was brought into period 1.
    EXPECT_EQ(rowStarting(printed, "1000 |"), "1000 | Cash | Asset | 10.00 | 110.00 | 0.00 | 0.00");
    EXPECT_EQ(rowStarting(printed, "1000-01-02-03 |"),
              "1000-01-02-03 | Cash - North - Retail - Online | Asset | 5.00 | 5.00 | 0.00 | 0.00");
    // A blank sub-account keeps its place in the key, so this position has nothing in the first
    // place and 02 in the second. The amount keeps its third decimal.
    EXPECT_EQ(rowStarting(printed, "1000- -02 |"), "1000- -02 | Cash - Retail | Asset | 0.125 | 0.125 | 0.00 | 0.00");
    EXPECT_TRUE(rowStarting(printed, "1000- - -03 |").startsWith("1000- - -03 | Cash - Online |"));
    EXPECT_EQ(rowStarting(printed, "2000 |"), "2000 | Payables | Liability | 1,234.50CR | 1,234.50CR | 0.00 | 0.00");
    // A budget-only position: one line, nothing actual.
    EXPECT_EQ(rowStarting(printed, "4000 |"), "4000 | Sales | Revenue | 0.00 | 0.00 | 0.00 | 0.00");
    // Credits count as negative: 10 + 5 + 0.125 - 1,234.50 = -1,219.375, printed with CR. The
    // balances add up the same way: 110 + 5 + 0.125 - 1,234.50 = -1,119.375.
    EXPECT_EQ(rowStarting(printed, "Report Totals:"),
              "Report Totals: | 1,219.375CR | 1,119.375CR | 0.00 | 0.00");
}

TEST_P(TrialBalanceTest, RangeChangesByPeriodsAndBalancesAtTheLast) {
    const QStringList printed = run(3, 5);
    // The change covers periods 3 to 5 together, while the balance is the one after period 5:
    // 130.00 before period 3 plus 120.00 gives 250.00.
    EXPECT_EQ(rowStarting(printed, "1000 |"), "1000 | Cash | Asset | 120.00 | 250.00 | 0.00 | 0.00");
    EXPECT_EQ(rowStarting(printed, "4000 |"), "4000 | Sales | Revenue | 0.00 | 0.00 | 500.00CR | 1,000.00CR");
}

TEST_P(TrialBalanceTest, EmptyYearPrintsZeroTotals) {
    // No position exists in 2030, yet the totals row must still print.
    const QStringList printed = run(1, 0, 2030);
    EXPECT_EQ(rowStarting(printed, "Report Totals:"), "Report Totals: | 0.00 | 0.00 | 0.00 | 0.00");
    EXPECT_TRUE(rowStarting(printed, "1000").isEmpty());
}

VORLIX_BOTH_BACKENDS(TrialBalanceTest);

// Checks the report that prints, for each position, a master line with the opening balance, then
// its history lines with a running balance, then a totals footer. position cuts one such block out
// of the printed rows and lineCells reduces a history line to its filled cells.
class GeneralLedgerTest : public GLReportTest {
  protected:
    QStringList run(int period, int periodTo = 0) {
        TrptGeneralLedger rpt(db());
        rpt.GLPeriod = period;
        rpt.GLYear = kYear;
        rpt.GLPeriodTo = periodTo;
        // Without a range both ends stay 0, the year as well as the period.
        rpt.GLYearTo = periodTo ? kYear : 0;
        rpt.qryGLAccnt.setParam("SelectedGLYear", kYear);
        rpt.tblGLHist.open();
        rpt.openQuery();
        return rows(rpt);
    }
    // The printed rows from the master line of `key` up to the next master line.
    static QStringList position(const QStringList& printed, const QString& key) {
        QStringList lines;
        for (const QString& row : printed) {
            // The wanted master line holds the words Opening Balance too, so the stop test applies
            // only once a line has been collected. The end of the page text stops the block as
            // well when no further position follows.
            if (!lines.isEmpty() && (row.contains("Opening Balance:") || row.startsWith("Printed at")))
                break;
            // The bar after the key keeps 1000 from matching 1000-01-02-03.
            if (!lines.isEmpty() || row.startsWith(key + " |"))
                lines << row;
        }
        return lines;
    }
    // A history line's printed cells after its date, blanks left out.
    static QStringList lineCells(const QString& row) {
        // With the blanks gone, a debit and a credit look alike here; the running balance in the
        // last cell tells them apart, as it rises for one and falls for the other.
        QStringList cells = row.split(" | ").mid(1);
        cells.removeAll(QString());
        return cells;
    }
};

TEST_P(GeneralLedgerTest, OpeningBalanceAtThePeriodAndNoFooterWithoutLines) {
    const QStringList period4 = position(run(4), "1000");
    ASSERT_FALSE(period4.isEmpty());
    EXPECT_EQ(period4.first(), "1000 | Cash | Opening Balance: | 160.00");
    // An amount of 0 is a credit of 0.00 with no debit.
    EXPECT_EQ(lineCells(period4.at(1)), (QStringList{"4", "Nothing", "0.00", "160.00"}));
    EXPECT_EQ(period4.at(2), "Period Totals: | 0.00 | 0.00");
    // A position without lines in the period: its opening line only.
    EXPECT_EQ(position(run(4), "2000"), QStringList{"2000 | Payables | Opening Balance: | 1,234.50CR"});
}

TEST_P(GeneralLedgerTest, RangeListsLinesInOrderWithRunningBalance) {
    const QStringList lines = position(run(3, 5), "1000");
    ASSERT_EQ(lines.size(), 7) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.at(0), "1000 | Cash | Opening Balance: | 130.00");
    // Number, text, debit, credit and running balance. From 130.00: +5 = 135, +25 = 160, +0 = 160,
    // -10 = 150, -20 = 130.
    const QStringList expected[] = {{"2", "Early", "5.00", "", "135.00"},
                                    {"3", "Late", "25.00", "", "160.00"},
                                    {"4", "Nothing", "", "0.00", "160.00"},
                                    {"5", "Bill for Acme (V5)", "", "10.00", "150.00"},
                                    {"6", "Old bill", "", "20.00", "130.00"}};
    for (int i = 0; i < 5; ++i) {
        QStringList want = expected[i];
        // lineCells drops blank cells, so the expected row must lose them too before the two can
        // be equal.
        want.removeAll(QString());
        EXPECT_EQ(lineCells(lines.at(i + 1)), want);
    }
    // Debits 5 + 25 and credits 0 + 10 + 20 both come to 30.00, so the block ends at its opening
    // balance.
    EXPECT_EQ(lines.at(6), "Period Totals: | 30.00 | 30.00");
}

TEST_P(GeneralLedgerTest, PositionWithSubAccountsTakesOnlyItsOwnLines) {
    const QStringList lines = position(run(3), "1000-01-02-03");
    // Opening line, one history line and footer: the lines of plain 1000 in the same period must
    // not appear here.
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.at(1).contains("| Branch | 1,000.00 |"));
}

// The range runs from one year's period to the next year's: the lines between,
// the earlier year's first, and none before the first period.
TEST_P(GeneralLedgerTest, RangeAcrossTwoYears) {
    // The query selects positions by the earlier year, so the account needs a balance row there to
    // be printed at all.
    actual(1, kYear - 1, {0});
    // Period 10 lies just before the range, which starts at period 11, so this line must stay out;
    // the December one in period 12 must come in.
    history(1, {}, 10, 9, QDate(2023, 10, 1), 1, "Before", "GL", {}, kYear - 1);
    history(1, {}, 12, 10, QDate(2023, 12, 1), 2, "December", "GL", {}, kYear - 1);
    TrptGeneralLedger rpt(db());
    rpt.GLPeriod = 11;
    rpt.GLYear = kYear - 1;
    rpt.GLPeriodTo = 2;
    rpt.GLYearTo = kYear;
    rpt.qryGLAccnt.setParam("SelectedGLYear", kYear - 1);
    rpt.qryGLAccnt.open();
    rpt.tblGLHist.open();
    const QStringList lines = position(rows(rpt), "1000");
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(lineCells(lines.at(1)), (QStringList{"10", "December", "2.00", "2.00"}));
    // The balance carries over the year end: 2.00 from December plus 20.00 gives 22.00.
    EXPECT_EQ(lineCells(lines.at(2)), (QStringList{"1", "Line", "20.00", "22.00"}));
    EXPECT_EQ(lines.at(3), "Period Totals: | 22.00 | 0.00");
}

VORLIX_BOTH_BACKENDS(GeneralLedgerTest);

// The summary query does the summing over the range itself, so the periods go in as query
// parameters besides the report's own GLPeriod.
class SummaryTest : public GLReportTest {
  protected:
    QStringList run(int period, int periodTo) {
        TrptGeneralLedgerSummary rpt(db());
        rpt.GLPeriod = period;
        const std::pair<const char*, int> params[] = {{"GLYear", kYear},   {"GLPeriod", period},
                                                      {"GLYearTo", kYear}, {"GLPeriodTo", periodTo},
                                                      {"SelectedGLYear", kYear}};
        for (const auto& [name, value] : params)
            rpt.qryGLAccnt.setParam(name, value);
        rpt.qryGLAccnt.open();
        return rows(rpt);
    }
};

TEST_P(SummaryTest, RangeSumsItsPeriodsOnly) {
    // The opening balance is the one after period 1, which the trial balance prints as 110.00; 110
    // + 50 = 160 closes period 4.
    const QStringList printed = run(2, 4);
    // Lines of periods 2 .. 4 without sub-accounts: 20, 5, 25 and 0; the branch line is not one of them.
    EXPECT_EQ(rowStarting(printed, "1000 |"), "1000 | Cash | 110.00 | 50.00 | 0.00 | 160.00");
    EXPECT_EQ(rowStarting(printed, "1000-01-02-03 |"),
              "1000-01-02-03 | Cash - North - Retail - Online | 5.00 | 1,000.00 | 0.00 | 1,005.00");
    // Without lines the closing balance is the opening one.
    EXPECT_EQ(rowStarting(printed, "2000 |"), "2000 | Payables | 1,234.50CR | 0.00 | 0.00 | 1,234.50CR");
    // Opening -1,119.375 plus debits of 50 + 1,000 leaves -69.375, printed as a credit.
    EXPECT_EQ(rowStarting(printed, "Report Totals:"), "Report Totals: | 1,119.375CR | 1,050.00 | 0.00 | 69.375CR");
}

VORLIX_BOTH_BACKENDS(SummaryTest);

}  // namespace

}  // namespace vorlix::ledger_reports::test
