/*
 * Plain value rules for one receivables line and for choosing customers, without any database
 * access or kept state.
 */
#include "receivables/reports/AgingRules.h"

namespace vorlix::receivables {

int ageInDays(const QDate& asOf, const QDate& date) {
    return int(date.daysTo(asOf));
}

Currency owingOf(Currency invoiceAmount, Currency paidDiscWriteOff) {
    return invoiceAmount - paidDiscWriteOff;
}

bool isOpen(Currency owing) {
    const Currency tolerance = Currency::fromUnits(1);
    return owing > tolerance || owing < -tolerance;
}

// Both tests must hold and both limits are inclusive: with minDays 30, an oldest age of 30 passes
// and 29 fails.
bool AgingMinimums::passes(Currency totalOwing, int oldestAge) const {
    return (minOwing <= Currency() || totalOwing >= minOwing) && (minDays <= 0 || oldestAge >= minDays);
}

bool overCreditLimit(Currency creditLimit, Currency owing) {
    return creditLimit > Currency() && owing > creditLimit;
}

}  // namespace vorlix::receivables
