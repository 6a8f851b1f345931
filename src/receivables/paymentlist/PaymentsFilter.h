// The AR payments list's filter text, built from the filter dialog's choices
// and the list's Outstanding tick.
#pragma once

#include <QString>

namespace vorlix::receivables {

enum class PostedChoice { Yes, No, All };

struct PaymentsFilterChoice {
    qint64 customerId = 0;  // 0: none chosen
    qint64 bankId = 0;
    int paidBy = 0;  // PaidBy code, 0: none
    PostedChoice posted = PostedChoice::All;
    bool any() const { return customerId != 0 || bankId != 0 || paidBy != 0 || posted != PostedChoice::All; }
};

// "(Reconciled <> true)": what Outstanding shows.
QString outstandingFilter();

// The chosen parts joined by " AND " in the order customer, bank, paid by,
// posted, then the Outstanding part when `outstanding`; empty when nothing applies.
QString paymentsFilterText(const PaymentsFilterChoice& choice, bool outstanding);

}  // namespace vorlix::receivables
