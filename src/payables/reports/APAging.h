// How payables age as of a date: what an invoice still owes from the payments
// counted by then, its age in days and the age column it falls under, and its
// amount in the company's currency.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/AgeBuckets.h"

#include <QDate>

namespace vorlix::payables {

using ledger::domesticAmount;

// 0 "Current" up to 30 days, 1 "Over 30", 2 "Over 60", 3 "Over 90" (above 90).
inline int ageColumn(int ageDays) { return int(ledger::ageBucket(ageDays)); }

// One invoice row of the aged query.
struct AgedInvoice {
    QDate invoiceDate;
    engine::Currency invoiceAmount;
    engine::Currency invPaid;       // posted payments dated on or before the as-of date
    QDate maxChequeDate;            // the latest of them; null when none counts
    bool discountTaken = false;
    QDate discountDate;
    engine::Currency discountAmount;
};

// What the invoice owes: amount less payments, and less the taken discount
// when that discount settles it exactly and no counted payment came after the
// discount date.
engine::Currency agedOwing(const AgedInvoice& invoice);

}  // namespace vorlix::payables
