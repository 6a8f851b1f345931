// The thirteen values from the 52 slots, the variances per format and the
// sign rule per line type and format: plain arithmetic, no company.
#include "ledger_reports/statements/StatementValues.h"
#include "statement_fixture.h"

namespace vorlix::ledger_reports::test {

namespace {

// Slot i of this year holds i+1, last year 100 times that, budget 10000 times,
// so that every sum names the slots it took.
LedgerBlocks numberedBlocks() {
    // Slot 0 is the opening balance and slots 1 to 12 are the periods, so period 3 holds 4 this
    // year, 400 last year and 40000 in the budget.
    LedgerBlocks blocks;
    for (int i = 0; i <= 12; ++i) {
        blocks.actual[size_t(i)] = money(i + 1);
        blocks.lastYearActual[size_t(i)] = money(100 * (i + 1));
        blocks.budget[size_t(i)] = money(10000 * (i + 1));
    }
    return blocks;
}

// Sum of n*(i+1) over slots from..to.
double slots(int from, int to, double n = 1) {
    // slots(3, 5) is 4 + 5 + 6 = 15, and with n = 100 it is 1500. When from is above to, the sum
    // is 0.
    double total = 0;
    for (int i = from; i <= to; ++i)
        total += n * (i + 1);
    return total;
}

// The name goes into the failure trace, and a periodTo of 0 means a single period.
struct ValueCase {
    const char* name;
    int period, periodTo;
    Value value;
    double expected;
};

TEST(StatementValues, ValuesByPeriodAndRange) {
    // Changes cover From to To, and the year to date runs from slot 1 to To, leaving out the
    // opening: 3 to 5 gives 15 and 2 + 3 + 4 + 5 + 6 = 20. Balances include slot 0 but stop at
    // From, here 1 + 2 + 3 + 4 = 10, so a caller wanting the balance at 5 has to pass 5 as the
    // period. With To before From the change is 0, while the year to date still runs to To: 5 to 3
    // gives 2 + 3 + 4 = 9.
    const ValueCase cases[] = {
        {"period 1: prior period is period 12 of last year", 1, 0, Value::ActChgLastMon, 1300},
        {"period 1: prior balance is last year's closing", 1, 0, Value::ActBalLastMon, slots(0, 12, 100)},
        {"period 4: prior period", 4, 0, Value::ActChgLastMon, 4},
        {"period 4: prior balance", 4, 0, Value::ActBalLastMon, slots(0, 3)},
        {"3 to 5: changes", 3, 5, Value::ActChgThisMon, slots(3, 5)},
        {"3 to 5: last year's changes", 3, 5, Value::ActChgThisMonLastYr, slots(3, 5, 100)},
        {"3 to 5: year to date", 3, 5, Value::ActChgYTD, slots(1, 5)},
        {"3 to 5: last year to date", 3, 5, Value::ActChgYTDLastYr, slots(1, 5, 100)},
        {"3 to 5: balance at the end of 3", 3, 5, Value::ActBalThisMon, slots(0, 3)},
        {"3 to 5: last year's balance at 3", 3, 5, Value::ActBalThisMonLastYr, slots(0, 3, 100)},
        {"3 to 5: budget changes", 3, 5, Value::BudChgThisMon, slots(3, 5, 10000)},
        {"3 to 5: budget to date", 3, 5, Value::BudChgYTD, slots(1, 5, 10000)},
        {"3 to 5: budget balance at 3", 3, 5, Value::BudBalThisMon, slots(0, 3, 10000)},
        {"To before From: no period change", 5, 3, Value::ActChgThisMon, 0},
        {"To before From: none last year", 5, 3, Value::ActChgThisMonLastYr, 0},
        {"To before From: no budget change", 5, 3, Value::BudChgThisMon, 0},
        {"To before From: year to date runs to To", 5, 3, Value::ActChgYTD, slots(1, 3)},
        {"single period", 6, 0, Value::ActChgThisMon, 7},
        {"single period year to date", 6, 0, Value::ActChgYTD, slots(1, 6)},
    };
    const LedgerBlocks blocks = numberedBlocks();
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The format matters for the two variances, which this table leaves out.
        const LineValues values = computeValues(blocks, c.period, c.periodTo, ColumnFormat::NetChangeSimple);
        EXPECT_EQ(values[c.value], money(c.expected));
    }
}

TEST(StatementValues, VariancesFollowTheFormat) {
    // An empty variance means that the format has none, which is different from a variance of
    // zero. In period 3 the year comparison gives 4 - 400 = -396 for the period and 9 - 900 = -891
    // to date. The period comparison has no second variance, and neither do the balance formats.
    struct Case {
        ColumnFormat format;
        std::optional<double> variance1, variance2;
    };
    // Period 3, no range.
    const Case cases[] = {
        {ColumnFormat::NetChangeSimple, {}, {}},
        {ColumnFormat::NetChangeComparePeriod, 4 - 3, {}},
        {ColumnFormat::NetChangeCompareYear, 4 - 400, slots(1, 3) - slots(1, 3, 100)},
        {ColumnFormat::NetChangeCompareBudget, 4 - 40000, slots(1, 3) - slots(1, 3, 10000)},
        {ColumnFormat::BalanceSimple, {}, {}},
        {ColumnFormat::BalanceComparePeriod, slots(0, 3) - slots(0, 2), {}},
        {ColumnFormat::BalanceCompareYear, slots(0, 3) - slots(0, 3, 100), {}},
        {ColumnFormat::BalanceCompareBudget, slots(0, 3) - slots(0, 3, 10000), {}},
        {ColumnFormat::Unknown, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(englishName(c.format));
        const LineValues values = computeValues(numberedBlocks(), 3, 0, c.format);
        // Keeps an absent variance absent and converts a present one, so both sides compare as
        // optional money.
        auto asMoney = [](std::optional<double> v) { return v ? std::optional(money(*v)) : std::nullopt; };
        EXPECT_EQ(values[Value::Variance1], asMoney(c.variance1));
        EXPECT_EQ(values[Value::Variance2], asMoney(c.variance2));
    }
}

TEST(StatementValues, SignRuleByLineTypeAndFormat) {
    struct Case {
        LineType type;
        const char* format;
        bool negateActual, negateBudget;
    };
    // Revenue lines change sign in net change formats and liability and equity lines in balance
    // formats; plain Detail and Total lines keep theirs. The budget changes sign together with the
    // actual amounts, but just in the budget comparisons.
    const Case cases[] = {
        {LineType::DetailRevenue, "Net Change: Simple", true, false},
        {LineType::TotalRevenue, "Net Change: Compare budget", true, true},
        {LineType::DetailRevenue, "Balance: Compare year", false, false},
        {LineType::DetailLiEq, "Balance: Compare budget", true, true},
        {LineType::TotalLiEq, "Balance: Compare period", true, false},
        {LineType::DetailLiEq, "Balance: Simple", true, false},
        {LineType::DetailLiEq, "Net Change: Compare year", false, false},
        {LineType::Detail, "Net Change: Simple", false, false},
        {LineType::Total, "Balance: Compare budget", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(englishName(c.type)) + " in " + c.format);
        // signRule takes the format as its stored text, not as the enum value.
        const SignRule rule = signRule(c.type, c.format);
        EXPECT_EQ(rule.negateActual, c.negateActual);
        EXPECT_EQ(rule.negateBudget, c.negateBudget);
        // applySignRule changes the blocks in place, so each case starts from new ones.
        LedgerBlocks blocks = numberedBlocks();
        blocks.applySignRule(rule);
        // Last year's amounts follow the rule for actual amounts. Slot 0 here and slot 12 of the
        // budget, 10000 x 13 = 130000, check that the opening and the last period are included.
        EXPECT_EQ(blocks.lastYearActual[0], money(c.negateActual ? -100 : 100));
        EXPECT_EQ(blocks.budget[12], money(c.negateBudget ? -130000 : 130000));
    }
}

}  // namespace

}  // namespace vorlix::ledger_reports::test
