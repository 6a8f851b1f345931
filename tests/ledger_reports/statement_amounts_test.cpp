// Line figures over a small ledger: which accounts a range covers, how totals
// gather their linked lines, and lines whose type is not recognised.
#include "engine/Query.h"
#include "ledger_reports/statements/StatementAmounts.h"
#include "statement_fixture.h"
#include "support/TestDatabase.h"

namespace vorlix::ledger_reports::test {

namespace {

// Computes the figures of single statement lines over five accounts and compares them with sums
// worked out by hand. A test writes lines, ranges and links, then figures() reads the statement
// again and asks StatementAmounts for the first line of a given type. The column format passed
// through options() decides whether budgets are read and whether revenue changes sign. The ledger
// amounts differ by powers of ten, so a wrong sum shows which account was left out or added twice.
constexpr int kAmountsYear = 2024;

StatementAmounts::Options options(const QString& format, bool detail = false) {
    StatementAmounts::Options options;
    options.year = kAmountsYear;
    options.columnFormat = format;
    options.accountDetail = detail;
    return options;
}

class StatementAmountsTest : public StatementTest, public ::testing::WithParamInterface<engine::Backend> {
  protected:
    StatementAmountsTest() : StatementTest(GetParam()) {}

    // Accounts numbered as text sorts them apart from numbers; each with a
    // period-1 amount of its own so that a sum tells which were added.
    void SetUp() override {
        // The ids follow this order, so 15 is id 1 and 1500 is id 3, which is the id the budget
        // rows below use. Amounts go into period 1, after an opening balance of 0.
        const std::pair<const char*, double> accounts[] = {
            {"15", 1}, {"3", 10}, {"1500", 100}, {"2000", 1000}, {"2001", 10000}};
        int id = 1;
        for (const auto& [number, amount] : accounts) {
            account(id, number);
            actual(id, kAmountsYear, {0, amount});
            ++id;
        }
        // Account 15 also has positions with sub-account 5 and 6 of list 1.
        actual(1, kAmountsYear, {0, 0.5}, {5});
        // Account 15 now has three positions that add up to 1 + 0.5 + 0.25 = 1.75.
        actual(1, kAmountsYear, {0, 0.25}, {6});
    }

    // Reads the statement afresh on each call, so rows written or deleted since the last call
    // count. If two lines share a type the first one is used, and a type without a line fails the
    // test and gives empty figures.
    LineFigures figures(const QString& type, const QString& format = "Net Change: Simple",
                        bool detail = false) {
        definition_ = readStatement(db(), 0);
        StatementAmounts amounts(db(), definition_, options(format, detail));
        for (const StatementLine& l : definition_.lines)
            if (l.lineType == type)
                return amounts.lineFigures(l, 1, 0);
        ADD_FAILURE() << "no line of type " << type.toStdString();
        return {};
    }

    StatementDefinition definition_;
};

struct RangeCase {
    const char* name;
    std::vector<std::tuple<QString, QString, SubAccounts>> ranges;
    double expected;
};

TEST_P(StatementAmountsTest, RangesCoverAccountsByNumberText) {
    // Numbers compare as text: "15" lies between "1000" and "2000", while "3" comes after "2000",
    // as does "2001". The first case therefore gives 1.75 + 100 + 1000 = 1101.75, and the
    // overlapping one 101.75 + 1101.75 = 1203.5, as accounts 15 and 1500 lie in both ranges.
    const RangeCase cases[] = {
        {"1000 to 2000 takes 15, 1500 and 2000 with every position, not 3 nor 2001",
         {{"1000", "2000", {}}},
         1 + 0.5 + 0.25 + 100 + 1000},
        {"an empty To covers one account", {{"1500", "", {}}}, 100},
        {"To below From covers nothing", {{"2000", "1000", {}}}, 0},
        {"overlapping ranges add the shared accounts twice",
         {{"1000", "1500", {}}, {"15", "2000", {}}},
         (1.75 + 100) + (1.75 + 100 + 1000)},
        {"sub-account 5 of list 1 ignores rows without one", {{"15", "", {5}}}, 0.5},
        {"a range naming no account adds nothing", {{"999", "", {}}}, 0},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        append("FStmtLin", {0, 1, 1, "Line", "Detail"});
        for (const auto& [from, to, subs] : c.ranges)
            range(1, from, to, subs);
        EXPECT_EQ(figures("Detail").values[Value::ActChgThisMon], money(c.expected));
        engine::Query clear(db());
        for (const char* table : {"FStmtLin", "FStmtLAc"}) {
            clear.sql = {QString("DELETE FROM %1").arg(table)};
            clear.execSql();
        }
    }
}

TEST_P(StatementAmountsTest, TotalsAddTheRangesOfTheirLinkedLinesOnly) {
    line(1, 1, "Detail", "Detail");
    range(1, "1500");
    line(2, 2, "Other", "Detail");
    range(2, "2000");
    line(3, 3, "Total", "Total");
    link(1, 3);
    link(2, 3);
    line(4, 4, "Total of a total", "Total Li Eq");
    link(3, 4);  // a total line has no ranges: adds nothing
    line(5, 5, "Without links", "Total Revenue");
    EXPECT_EQ(figures("Total").values[Value::ActChgThisMon], money(1100));
    for (const char* type : {"Total Li Eq", "Total Revenue"}) {
        SCOPED_TRACE(type);
        const LineValues values = figures(type).values;
        // Nothing to add gives an amount of zero and not a missing value, for the movement and for
        // the balance.
        EXPECT_EQ(values[Value::ActChgThisMon], money(0));
        EXPECT_EQ(values[Value::ActBalThisMon], money(0));
    }
}

TEST_P(StatementAmountsTest, AnUnrecognisedTypePrintsZerosAndAHeadingNothing) {
    line(1, 1, "Written in Spanish", "Detalle");
    range(1, "1500");
    line(2, 2, "Heading", "Heading");
    const LineValues unknown = figures("Detalle", "Net Change: Compare year").values;
    // The range covers 100 on account 1500, yet each value is zero. A heading differs in that its
    // values are not set at all, so zeros and blanks can be told apart.
    for (int v = 0; v < kValueCount; ++v)
        EXPECT_EQ(unknown.values[size_t(v)], money(0)) << valueName(Value(v));
    const LineValues heading = figures("Heading").values;
    for (int v = 0; v < kValueCount; ++v)
        EXPECT_FALSE(heading.values[size_t(v)].has_value()) << valueName(Value(v));
}

TEST_P(StatementAmountsTest, BudgetIsReadOnlyForTheBudgetFormats) {
    budget(3, kAmountsYear, {0, 7});
    line(1, 1, "Line", "Detail");
    range(1, "1500");
    // The budget row of 7 exists here too; this format does not compare with the budget, so the
    // value stays zero.
    EXPECT_EQ(figures("Detail", "Net Change: Compare year").values[Value::BudChgThisMon], money(0));
    EXPECT_EQ(figures("Detail", "Net Change: Compare budget").values[Value::BudChgThisMon], money(7));
    EXPECT_EQ(figures("Detail", "Balance: Compare budget").values[Value::BudBalThisMon], money(7));
}

TEST_P(StatementAmountsTest, RevenueLinesChangeSignInNetFormatsOnly) {
    line(1, 1, "Sales", "Detail Revenue");
    range(1, "1500");
    // The ledger amount is 100: the net change turns it into -100, the balance leaves it at 100.
    EXPECT_EQ(figures("Detail Revenue", "Net Change: Simple").values[Value::ActChgThisMon], money(-100));
    EXPECT_EQ(figures("Detail Revenue", "Balance: Compare year").values[Value::ActBalThisMon], money(100));
}

TEST_P(StatementAmountsTest, DetailRecordsOnePerPositionInTheOrderMet) {
    subAccount(1, 5, "05", "North");
    line(1, 1, "Line", "Detail");
    range(1, "1000", "2000");
    budget(3, kAmountsYear, {0, 7}, {9});  // a budget-only position gets a record of its own
    definition_ = readStatement(db(), 0);
    // Account detail must be switched on here, as options() leaves it off by default.
    StatementAmounts amounts(db(), definition_, options("Net Change: Compare budget", true));
    const LineFigures result = amounts.lineFigures(definition_.lines[0], 1, 0);
    // Three positions of account 15, one each of 1500 and 2000, and the budget-only position of
    // 1500 make six. The assertion is fatal because the lines below index into the list.
    ASSERT_EQ(result.detail.size(), 6u);
    EXPECT_EQ(result.detail[0].glAccount, "15");
    EXPECT_FALSE(result.detail[0].subAccountIDs[0].has_value());
    EXPECT_EQ(result.detail[1].subAccounts[0], "05");
    EXPECT_EQ(result.detail[1].subAccountNames[0], "North");
    // Index 0 holds the opening balance, so index 1 is period 1.
    EXPECT_EQ(result.detail[1].amounts.actual[1], money(0.5));
    EXPECT_EQ(result.detail[2].subAccounts[0], "");  // sub-account 6 is not in the list
    EXPECT_EQ(result.detail[3].glAccount, "1500");
    EXPECT_EQ(result.detail[4].glAccount, "2000");
    // Account 1500 appears a second time, after 2000, because its position with sub-account 9 is
    // only met when the budget is read.
    EXPECT_EQ(result.detail[5].glAccount, "1500");
    EXPECT_EQ(result.detail[5].subAccountIDs[0], 9);
    EXPECT_EQ(result.detail[5].amounts.budget[1], money(7));
}

VORLIX_BOTH_BACKENDS(StatementAmountsTest);

}  // namespace

}  // namespace vorlix::ledger_reports::test
