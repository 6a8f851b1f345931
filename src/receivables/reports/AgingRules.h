// The values of an aged-receivables line and the customer tests around it:
// what is still owed as of a date, its age and bucket, the home-currency
// amount, the minimums that choose the customers and the credit-limit mark.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/AgeBuckets.h"

#include <QDate>

namespace vorlix::receivables {

using engine::Currency;

using ledger::AgeBucket;
using ledger::ageBucket;

// Days from `date` to `asOf`; negative for a later date.
int ageInDays(const QDate& asOf, const QDate& date);

// The invoice amount less the payments, discounts and write-offs counted so far.
Currency owingOf(Currency invoiceAmount, Currency paidDiscWriteOff);
// Open when the owing lies outside +-0.0001.
bool isOpen(Currency owing);
// The owing at the currency's rate rounded to cents; unconverted without a rate above 0.
inline Currency domesticOwing(Currency owing, double exchangeRate) {
    return ledger::domesticAmount(owing, exchangeRate);
}

// The customer minimums; 0 turns a test off. They are tested against the
// customer's current owing of every invoice, not the as-of amounts.
struct AgingMinimums {
    Currency minOwing;
    int minDays = 0;

    bool active() const { return minOwing > Currency() || minDays > 0; }
    bool passes(Currency totalOwing, int oldestAge) const;
};

// The credit line is marked when a limit is set and the customer owes more.
bool overCreditLimit(Currency creditLimit, Currency owing);

}  // namespace vorlix::receivables
