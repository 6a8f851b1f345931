/*
 * Adds up the monthly buckets of one totals row to give a period's change or opening balance.
 */
#include "ledger_reports/reports/PeriodBuckets.h"

#include "engine/Dataset.h"
#include "engine/Field.h"

namespace vorlix::ledger_reports {

namespace {

constexpr const char* kBuckets[12] = {"Amount1", "Amount2", "Amount3", "Amount4",  "Amount5",  "Amount6",
                                      "Amount7", "Amount8", "Amount9", "Amount10", "Amount11", "Amount12"};

}  // namespace

engine::Currency bucketSum(const engine::Dataset& row, int from, int to) {
    engine::Currency sum;
    // Clamped to the twelve buckets, so 0 to 14 adds the same as 1 to 12.
    for (int period = std::max(from, 1); period <= std::min(to, 12); ++period)
        sum += row.fieldByName(kBuckets[period - 1]).asCurrency();
    return sum;
}

// Period 4 adds Amount1 to Amount3; period 1 adds nothing to OpeningBal.
engine::Currency openingBalanceAt(const engine::Dataset& row, int period) {
    return row.fieldByName("OpeningBal").asCurrency() + bucketSum(row, 1, period - 1);
}

}  // namespace vorlix::ledger_reports
