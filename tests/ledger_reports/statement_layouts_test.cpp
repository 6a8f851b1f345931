// The automatic layouts over a chart: Seq numbering of the totals from the
// chart's size, the lines in order, the titles and formats kept or replaced,
// and the result validating clean.
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/accounts/AccountTypes.h"
#include "ledger_reports/statements/StatementDefinition.h"
#include "ledger_reports/designer/StatementLayouts.h"
#include "ledger_reports/statements/StatementNames.h"
#include "ledger_reports/designer/StatementValidation.h"
#include "statement_fixture.h"
#include "ui/language/Translate.h"

#include <algorithm>

namespace vorlix::ledger_reports::test {

namespace {

// Builds income statements and balance sheets over small charts and checks what was stored: line
// order, Seq numbers of the totals, links, ranges, title and column format. The fixture fills the
// chart, a layout function writes the lines and adjusts the header passed to it, and the tests
// read the lines back with readStatement. The header changes in memory, so a test stores it before
// calling validateStatement. Names are written in the current interface language, so tests that
// switch to Spanish go back to English afterwards.
class StatementLayoutsTest : public StatementTest {
  protected:
    // 40 accounts, 8 of each type, numbered by type: 1000.. assets, 2000.. liabilities, ...
    void chartOf40() {
        // Ids run from 100 to 107 for type 1 up to 500 to 507 for type 5, so no id or number
        // repeats. Type 3 supplies the revenue lines and type 4 the expense lines.
        for (int type = 1; type <= 5; ++type)
            for (int i = 0; i < 8; ++i)
                account(type * 100 + i, QString::number(type * 1000 + i * 10), {}, type);
    }
    std::vector<std::pair<QString, QString>> headingsAndTypes(int stmt = 0) {
        std::vector<std::pair<QString, QString>> rows;
        for (const StatementLine& line : readStatement(db(), stmt).lines)
            rows.emplace_back(line.heading, line.lineType);
        return rows;
    }
    // lineTypeOf matches against the current interface language, so call this in the language the
    // lines were written in, or totals may go unrecognised.
    std::vector<int> totalSeqs(int stmt = 0) {
        std::vector<int> seqs;
        for (const StatementLine& line : readStatement(db(), stmt).lines)
            if (isTotalType(lineTypeOf(line.lineType)))
                seqs.push_back(line.seq);
        return seqs;
    }
    void storeHeader(const StatementHeader& header) {
        append("FStmt", {header.stmtID, header.title, header.columnFormat, QVariant()});
    }
};

TEST_F(StatementLayoutsTest, IncomeStatementTotalsFollowTheChartSizeAndValidateClean) {
    chartOf40();
    StatementHeader header{0, "Statement", "Balance: Compare year"};
    const NextLine next = createIncomeStatement(db(), header);
    // With 40 accounts the totals start at 140 and count up by one, and next.seq is the first
    // number after them. A different chart size in chartOf40 moves all of these expectations.
    EXPECT_EQ(totalSeqs(), (std::vector<int>{140, 141, 142}));
    EXPECT_EQ(next.seq, 143);
    // 23 lines: Revenue, 8 revenue, total, blank, Expenses, 8 expenses, total, blank, net income.
    EXPECT_EQ(next.lineNo, 24);
    EXPECT_EQ(header.title, "Income Statement");
    EXPECT_EQ(header.columnFormat, "Net Change: Simple");
    const StatementDefinition statement = readStatement(db(), 0);
    // 16 is 8 revenue plus 8 expense lines: net income adds the account lines directly. Linking
    // the two subtotals as well would give 18 and count the amounts twice.
    EXPECT_EQ(statement.linesLinkedInto(142).size(), 16u);
    EXPECT_EQ(statement.lines[1].heading, "Account 3000");
    EXPECT_EQ(statement.lines[1].lineType, "Detail Revenue");

    storeHeader(header);
    EXPECT_TRUE(validateStatement(db(), 0).valid());
}

TEST_F(StatementLayoutsTest, BalanceSheetTotalsFollowTheChartSizeAndValidateClean) {
    chartOf40();
    StatementHeader header{0, "Statement", "Net Change: Simple"};
    const NextLine next = createBalanceSheet(db(), header);
    EXPECT_EQ(totalSeqs(), (std::vector<int>{140, 141, 142, 143}));
    EXPECT_EQ(next.seq, 144);
    EXPECT_EQ(header.title, "Balance Sheet");
    EXPECT_EQ(header.columnFormat, "Balance: Simple");
    const StatementDefinition statement = readStatement(db(), 0);
    const auto retained = std::find_if(statement.lines.begin(), statement.lines.end(), [](const auto& line) {
        return line.heading == "Retained Earnings Current Year";
    });
    ASSERT_NE(retained, statement.lines.end());
    // One range for each of the 8 revenue and 8 expense accounts, since this line carries the
    // result of the year into the balance sheet.
    EXPECT_EQ(statement.rangesOf(retained->seq).size(), 16u);
    EXPECT_EQ(statement.linesLinkedInto(143).size(), 8u + 1u + 8u);

    storeHeader(header);
    EXPECT_TRUE(validateStatement(db(), 0).valid());
}

// Without an account of type 3 the revenue section has no detail lines, yet its heading and total
// are still written. The size is checked with ASSERT so that the indexing after it cannot run past
// a shorter list.
TEST_F(StatementLayoutsTest, WithoutRevenueAccountsTheHeadingIsFollowedByItsTotal) {
    account(1, "5000", "Rent", 4);
    StatementHeader header{0, "Income", "Net Change: Simple"};
    createIncomeStatement(db(), header);
    const auto rows = headingsAndTypes();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], std::make_pair(QString("Revenue"), QString("Heading")));
    EXPECT_EQ(rows[1], std::make_pair(QString("Total Revenue"), QString("Total Revenue")));
    EXPECT_EQ(rows.back(), std::make_pair(QString("Net Income"), QString("Total Revenue")));
}

// "Revenue" heads the revenue lines, a plural in Spanish as "Gastos" is, and
// names an account type, a singular as "Gasto" is.
TEST_F(StatementLayoutsTest, SpanishRevenueHeadingIsPluralTheAccountTypeSingular) {
    account(1, "4000", "Ventas", 3);
    account(2, "5000", "Alquiler", 4);
    // The layout and accountTypeName both translate at the time of the call, so they stay between
    // the two switches. English returns before the ASSERT, which would leave the test early and
    // keep Spanish on for later tests.
    ui::setLanguage("es");
    StatementHeader header{0, "Resultados", "Movimiento Neto: Simple"};
    createIncomeStatement(db(), header);
    const QString typeName = ledger::accountTypeName(ledger::Revenue);
    ui::setLanguage("en");
    const auto rows = headingsAndTypes();
    ASSERT_GE(rows.size(), 5u);  // Revenue, Ventas, its total, a blank line, Expenses
    EXPECT_EQ(rows[0].first, "Ingresos");
    EXPECT_EQ(rows[4].first, "Gastos");
    EXPECT_EQ(typeName, "Ingreso");
}

// The title and format go in as the header, and the expected pair is what the header holds after
// the call. income chooses between the two layout functions.
struct TitleCase {
    const char* language;
    bool income;
    const char* title;
    const char* format;
    const char* expectedTitle;
    const char* expectedFormat;
};

// WithParamInterface is used because StatementLayoutsTest already brings in testing::Test, and
// TestWithParam would add a second one. TearDown also runs after a failed check, so the next test
// starts in English.
class LayoutTitleTest : public StatementLayoutsTest, public ::testing::WithParamInterface<TitleCase> {
  protected:
    void TearDown() override { ui::setLanguage("en"); }
};

TEST_P(LayoutTitleTest, KeepsTitlesAndFormatsOfItsKind) {
    const TitleCase& c = GetParam();
    ui::setLanguage(c.language);
    StatementHeader header{0, c.title, c.format};
    c.income ? createIncomeStatement(db(), header) : createBalanceSheet(db(), header);
    EXPECT_EQ(header.title, c.expectedTitle);
    EXPECT_EQ(header.columnFormat, c.expectedFormat);
}

// Title and format are judged separately: the first case keeps "Profit and Loss" but turns its
// balance format into "Net Change: Simple". A format of the right family keeps its comparison,
// while one of the other family falls back to Simple.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTitleTest,
    ::testing::Values(
        TitleCase{"en", true, "Profit and Loss", "Balance: Compare year", "Profit and Loss", "Net Change: Simple"},
        TitleCase{"en", true, "Quarterly income", "Net Change: Compare budget", "Quarterly income",
                  "Net Change: Compare budget"},
        TitleCase{"en", true, "Balance Sheet 2024", "Balance: Simple", "Income Statement", "Net Change: Simple"},
        TitleCase{"en", false, "Balance Sheet 2024", "Balance: Compare period", "Balance Sheet 2024",
                  "Balance: Compare period"},
        TitleCase{"en", false, "Profit and Loss", "Net Change: Simple", "Balance Sheet", "Balance: Simple"},
        TitleCase{"es", true, "Estado de resultados", "Saldo: Simple", "Estado de resultados",
                  "Movimiento Neto: Simple"},
        TitleCase{"es", false, "Balance general", "Movimiento Neto: Simple", "Balance general", "Saldo: Simple"}));

TEST(StatementLayoutChoice, BalanceFormatsOpenOnTheBalanceSheet) {
    EXPECT_TRUE(defaultsToBalanceSheet("Balance: Compare period"));
    EXPECT_TRUE(defaultsToBalanceSheet("Balance: Simple"));
    EXPECT_FALSE(defaultsToBalanceSheet("Net Change: Compare year"));
}

// Both statements use Seq 1 and the same account number, so the statement id alone tells their
// rows apart. Lines, ranges and links are checked one by one because they are separate sets of
// rows.
TEST_F(StatementLayoutsTest, DeleteAllLinesLeavesOtherStatementsAlone) {
    line(1, 1, "A", "Detail", 0);
    range(1, "1000", {}, {}, 0);
    link(1, 2, 0);
    line(1, 1, "B", "Detail", 1);
    range(1, "1000", {}, {}, 1);
    deleteAllLines(db(), 0);
    EXPECT_TRUE(readStatement(db(), 0).lines.empty());
    EXPECT_TRUE(readStatement(db(), 0).ranges.empty());
    EXPECT_TRUE(readStatement(db(), 0).linkedLines.empty());
    EXPECT_EQ(readStatement(db(), 1).rangesOf(1).size(), 1u);
}

}  // namespace

}  // namespace vorlix::ledger_reports::test
