#include "receivables/reports/AgingRules.h"

#include "shell/services/Rounding.h"

namespace vorlix::receivables {

int ageInDays(const QDate& asOf, const QDate& date) {
    return int(date.daysTo(asOf));
}

AgeBucket ageBucket(int age) {
    if (age > 90)
        return AgeBucket::Over90;
    if (age > 60)
        return AgeBucket::Over60;
    if (age > 30)
        return AgeBucket::Over30;
    return AgeBucket::Current;
}

Currency owingOf(Currency invoiceAmount, Currency paidDiscWriteOff) {
    return invoiceAmount - paidDiscWriteOff;
}

bool isOpen(Currency owing) {
    const Currency tolerance = Currency::fromUnits(1);
    return owing > tolerance || owing < -tolerance;
}

Currency domesticOwing(Currency owing, double exchangeRate) {
    if (exchangeRate <= 0)
        return owing;
    return shell::RoundCentsCurrency(owing.toDouble() * exchangeRate);
}

bool AgingMinimums::passes(Currency totalOwing, int oldestAge) const {
    return (minOwing <= Currency() || totalOwing >= minOwing) && (minDays <= 0 || oldestAge >= minDays);
}

bool overCreditLimit(Currency creditLimit, Currency owing) {
    return creditLimit > Currency() && owing > creditLimit;
}

}  // namespace vorlix::receivables
