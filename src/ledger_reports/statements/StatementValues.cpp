/*
 * Turns the ledger sums of one statement line into the figures the report prints. computeValues
 * reads the blocks without changing them and adds up slots for changes, balances and year-to-date
 * amounts, then derives the variances from figures it has just stored. applySignRule flips signs
 * in the blocks themselves, so it has to run before computeValues if the printed values are to
 * carry the changed signs.
 */
#include "ledger_reports/statements/StatementValues.h"

namespace vorlix::ledger_reports {

namespace {

// Slots from..to inclusive, clamped to the block; empty when from > to.
engine::Currency sum(const LedgerBlock& block, int from, int to) {
    engine::Currency total;
    for (int slot = std::max(from, 0); slot <= std::min(to, 12); ++slot)
        total += block[size_t(slot)];
    return total;
}

void negate(LedgerBlock& block) {
    for (engine::Currency& slot : block)
        slot = -slot;
}

}  // namespace

// This year's and last year's amounts flip together, so a comparison between the two years keeps
// both sides on the same sign. The change is made in place: applying the same rule twice brings
// the original signs back.
void LedgerBlocks::applySignRule(SignRule rule) {
    if (rule.negateActual) {
        negate(actual);
        negate(lastYearActual);
    }
    if (rule.negateBudget) {
        negate(budget);
        negate(lastYearBudget);
    }
}

const char* valueName(Value value) {
    // Indexed by the enum value, so this list must keep the exact order of Value; a new value
    // needs its name at the same position and a higher kValueCount.
    static constexpr const char* kNames[kValueCount] = {
        "ActChgThisMon",   "ActChgLastMon", "ActChgThisMonLastYr", "ActChgYTD",
        "ActChgYTDLastYr", "ActBalThisMon", "ActBalLastMon",       "ActBalThisMonLastYr",
        "BudChgThisMon",   "BudChgYTD",     "BudBalThisMon",       "Variance1",
        "Variance2"};
    return kNames[size_t(value)];
}

// With period 3 and periodTo 5, the change this month is slots 3 to 5 and the year to date slots 1
// to 5, while the balance is slots 0 to 3 and last month's change is slot 2 alone. Period 1 takes
// last year's slot 12 as its prior change and last year's slots 0 to 12 as its prior balance.
LineValues computeValues(const LedgerBlocks& b, int period, int periodTo, ColumnFormat format) {
    const int p = period;
    const bool range = periodTo > 0;
    const int changeTo = range ? periodTo : p;
    LineValues out;
    auto set = [&out](Value v, engine::Currency amount) { out.values[size_t(v)] = amount; };
    set(Value::ActChgThisMon, sum(b.actual, p, changeTo));
    set(Value::ActChgLastMon, p <= 1 ? b.lastYearActual[12] : b.actual[size_t(std::min(p - 1, 12))]);
    set(Value::ActChgThisMonLastYr, sum(b.lastYearActual, p, changeTo));
    set(Value::ActChgYTD, sum(b.actual, 1, changeTo));
    set(Value::ActChgYTDLastYr, sum(b.lastYearActual, 1, changeTo));
    set(Value::ActBalThisMon, sum(b.actual, 0, p));
    set(Value::ActBalLastMon, p <= 1 ? sum(b.lastYearActual, 0, 12) : sum(b.actual, 0, p - 1));
    set(Value::ActBalThisMonLastYr, sum(b.lastYearActual, 0, p));
    set(Value::BudChgThisMon, sum(b.budget, p, changeTo));
    set(Value::BudChgYTD, sum(b.budget, 1, changeTo));
    set(Value::BudBalThisMon, sum(b.budget, 0, p));

    // Dereferences the optional without a test, so it may only be used for values already set
    // above.
    auto value = [&out](Value v) { return *out[v]; };
    switch (format) {
        case ColumnFormat::NetChangeComparePeriod:
            set(Value::Variance1, value(Value::ActChgThisMon) - value(Value::ActChgLastMon));
            break;
        case ColumnFormat::NetChangeCompareYear:
            set(Value::Variance1, value(Value::ActChgThisMon) - value(Value::ActChgThisMonLastYr));
            set(Value::Variance2, value(Value::ActChgYTD) - value(Value::ActChgYTDLastYr));
            break;
        case ColumnFormat::NetChangeCompareBudget:
            set(Value::Variance1, value(Value::ActChgThisMon) - value(Value::BudChgThisMon));
            set(Value::Variance2, value(Value::ActChgYTD) - value(Value::BudChgYTD));
            break;
        case ColumnFormat::BalanceComparePeriod:
            set(Value::Variance1, value(Value::ActBalThisMon) - value(Value::ActBalLastMon));
            break;
        case ColumnFormat::BalanceCompareYear:
            set(Value::Variance1, value(Value::ActBalThisMon) - value(Value::ActBalThisMonLastYr));
            break;
        case ColumnFormat::BalanceCompareBudget:
            set(Value::Variance1, value(Value::ActBalThisMon) - value(Value::BudBalThisMon));
            break;
        // The simple formats and an unknown one compare nothing, so both variances stay unset and
        // print blank.
        default:
            break;
    }
    return out;
}

}  // namespace vorlix::ledger_reports
