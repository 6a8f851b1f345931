// The standard balance sheet and income statement built in memory from the
// chart of accounts, read back as the report reads them.
#include "engine/Database.h"
#include "ledger_reports/statements/FinancialStmtReport.h"
#include "ledger_reports/statements/StandardStatement.h"
#include "ledger_reports/common/StatementRunRefused.h"
#include "statement_fixture.h"
#include "support/TestDatabase.h"

#include <algorithm>

namespace vorlix::ledger_reports::test {

namespace {

// Builds the standard balance sheet or income statement from a small chart of accounts, reads it
// back as a definition and checks its headings, line types, Seq numbers, account ranges and links
// to totals. SetUp stores the same eight accounts for each test, and build() writes a statement
// and reads it in one step, so the tests compare plain data and not tables. Both kinds are stored
// under the one id kStandardStmtID, so a later build takes the place of an earlier one. The last
// test has a report hold the statement and shows that a new build is refused until that report is
// destroyed.
const QString kLongName = "Accrued interest on the long-term equipment loans X";  // 51 characters

class StandardStatementTest : public StatementTest, public ::testing::WithParamInterface<engine::Backend> {
  protected:
    StandardStatementTest() : StatementTest(GetParam()) {}

    // 2 assets, 1 liability, 2 equity, 1 revenue and 2 expenses, numbered out of type order.
    void SetUp() override {
        account(1, "500", "Rent", 4);
        account(2, "100", "Bank", 1);
        account(3, "300", "Owner's Drawings", 5);
        account(4, "400", "Sales", 3);
        account(5, "200", "Payables", 2);
        account(6, "110", "Receivables", 1);
        account(7, "310", "Capital", 5);
        // The account name is stored with 50 characters, without the final X. The income statement
        // heading keeps only 40 of them and so ends in "equipm".
        account(8, "510", kLongName.left(50), 4);
    }

    StatementDefinition build(StandardStatement statement) {
        buildStandardStatement(db(), statement);
        return readStatement(db(), kStandardStmtID, standardStatementTables());
    }

    // Gives the first line with this heading as a reference into `d`, so `d` must outlive the
    // result. A balance sheet has several lines with a blank heading, so only a heading used once
    // picks out a certain line.
    static const StatementLine& lineHeaded(const StatementDefinition& d, const QString& heading) {
        const auto it = std::find_if(d.lines.begin(), d.lines.end(),
                                     [&](const StatementLine& l) { return l.heading == heading; });
        EXPECT_NE(it, d.lines.end()) << heading.toStdString();
        // A missing heading is already reported above; returning the first line keeps the end
        // iterator from being dereferenced and lets the test go on.
        return it == d.lines.end() ? d.lines.front() : *it;
    }
    static std::vector<int> seqsOfType(const StatementDefinition& d, const QString& type) {
        std::vector<int> seqs;
        for (const StatementLine& l : d.lines)
            if (l.lineType == type)
                seqs.push_back(l.seq);
        return seqs;
    }
    static std::vector<int> sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    static QStringList headings(const StatementDefinition& d) {
        QStringList list;
        for (const StatementLine& l : d.lines)
            list << l.heading + "/" + l.lineType;
        return list;
    }
};

TEST_P(StandardStatementTest, TheBalanceSheetHasALinePerAccountAndItsTotals) {
    const StatementDefinition d = build(StandardStatement::BalanceSheet);
    EXPECT_EQ(headings(d).join("\n"),
              "ASSETS/Heading\nBank/Detail\nReceivables/Detail\nTotal Assets/Total\n/Heading\n/Heading\n"
              "LIABILITIES & EQUITY/Heading\nLiabilities/Heading\nPayables/Detail Li Eq\n"
              "Total Liabilities/Total Li Eq\n/Heading\nEquity/Heading\n"
              "Retained Earnings Current Year/Detail Li Eq\nOwner's Drawings/Detail Li Eq\n"
              "Capital/Detail Li Eq\nTotal Equity/Total Li Eq\nTotal Liabilities & Equity/Total Li Eq");
    const StatementLine& totalAssets = lineHeaded(d, "Total Assets");
    EXPECT_EQ(totalAssets.lineNo, 4);
    // Seq is not the line number: this total is the fourth line, but its Seq is the number of
    // accounts plus 100, here 8 + 100.
    EXPECT_EQ(totalAssets.seq, 108);
    EXPECT_EQ(sorted(d.linesLinkedInto(108)), (std::vector<int>{2, 3}));

    const StatementLine& retained = lineHeaded(d, "Retained Earnings Current Year");
    QStringList ranges;
    for (const AccountRange& r : d.rangesOf(retained.seq))
        ranges << r.accountFrom + (r.accountTo.isEmpty() ? "" : "-" + r.accountTo);
    // The result of the year gathers the revenue account 400 and the expense accounts 500 and 510,
    // each as a range of one account with an empty To.
    EXPECT_EQ(ranges.join(","), "400,500,510");
    EXPECT_EQ(d.rangesOf(lineHeaded(d, "Bank").seq).size(), 1u);

    // Every liability, equity and retained-earnings line reaches the grand total.
    EXPECT_EQ(sorted(d.linesLinkedInto(lineHeaded(d, "Total Liabilities & Equity").seq)),
              seqsOfType(d, "Detail Li Eq"));
    EXPECT_EQ(d.linesLinkedInto(lineHeaded(d, "Total Liabilities").seq),
              std::vector<int>{lineHeaded(d, "Payables").seq});
}

TEST_P(StandardStatementTest, TheIncomeStatementEndsWithNetIncome) {
    const StatementDefinition d = build(StandardStatement::IncomeStatement);
    EXPECT_EQ(headings(d).join("\n"),
              "Revenue/Heading\nSales/Detail Revenue\nTotal Revenue/Total Revenue\n/Heading\n"
              "Expenses/Heading\nRent/Detail\n" +
                  kLongName.left(40) + "/Detail\nTotal Expenses/Total\n/Heading\nNet Income/Total Revenue");
    const StatementLine& netIncome = lineHeaded(d, "Net Income");
    EXPECT_EQ(netIncome.seq, 110);
    std::vector<int> details = seqsOfType(d, "Detail Revenue");
    for (int seq : seqsOfType(d, "Detail"))
        details.push_back(seq);
    // Net Income is linked to the revenue and expense lines themselves and not to the two totals
    // above it, because a linked total has no ranges and would add nothing.
    EXPECT_EQ(sorted(d.linesLinkedInto(110)), sorted(details));
}

TEST_P(StandardStatementTest, AnAccountOfAnotherTypeCountsOnlyInTheTotalsSeq) {
    // Type 6 gets no line, so the sheet keeps its 17 lines, yet the account is counted: Total
    // Assets moves from 108 to 9 + 100 = 109.
    account(9, "900", "Statistics", 6);
    const StatementDefinition d = build(StandardStatement::BalanceSheet);
    EXPECT_EQ(d.lines.size(), 17u);
    EXPECT_EQ(lineHeaded(d, "Total Assets").seq, 109);
    // The balance sheet is still stored when this build runs; 10 lines and not 27 show that it was
    // replaced.
    EXPECT_EQ(build(StandardStatement::IncomeStatement).lines.size(), 10u);
}

TEST_P(StandardStatementTest, ABalanceSheetWaitsForAnOpenIncomeStatement) {
    buildStandardStatement(db(), StandardStatement::IncomeStatement);
    // Held by pointer so that the report can be destroyed in the middle of the test.
    auto rpt = std::make_unique<TrptFinancialStmt>(db());
    rpt->StmtID = kStandardStmtID;
    rpt->statementTables = standardStatementTables();
    rpt->GLYear = 2024;
    rpt->ColumnFormat = "Net Change: Simple";
    rpt->PrepareReport();
    dropStandardStatement(db());  // refused quietly while the preview reads them
    try {
        buildStandardStatement(db(), StandardStatement::BalanceSheet);
        FAIL() << "not refused";
    } catch (const StatementRunRefused& e) {
        EXPECT_EQ(QString(e.what()),
                  "A financial statement report 'Balance Sheet' or 'Income Statement' is already running.\r"
                  "Multiple instances are not allowed");
    }
    // Destroying the report releases the statement, so the same build that was just refused now
    // succeeds.
    rpt.reset();
    EXPECT_EQ(build(StandardStatement::BalanceSheet).lines.size(), 17u);
    dropStandardStatement(db());
    EXPECT_FALSE(db().tableExists("\\Memory\\FStmtLin"));
}

VORLIX_BOTH_BACKENDS(StandardStatementTest);

}  // namespace

}  // namespace vorlix::ledger_reports::test
