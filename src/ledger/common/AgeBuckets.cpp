/*
 * Sorts ages into columns and converts amounts at a rate.
 */
#include "ledger/common/AgeBuckets.h"

#include "shell/services/Rounding.h"

namespace vorlix::ledger {

AgeBucket ageBucket(int ageDays) {
    // Limits are tested from the highest down, so 90 days falls through to Over60 and 30 to
    // Current.
    if (ageDays > 90)
        return AgeBucket::Over90;
    if (ageDays > 60)
        return AgeBucket::Over60;
    if (ageDays > 30)
        return AgeBucket::Over30;
    return AgeBucket::Current;
}

engine::Currency domesticAmount(engine::Currency amount, double rate) {
    if (rate <= 0)
        return amount;
    return shell::RoundCentsCurrency(amount.toDouble() * rate);
}

}  // namespace vorlix::ledger
