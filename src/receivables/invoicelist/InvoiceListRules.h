// The plain rules of the AR invoices list: its filter text from the filter
// dialog's choices and the Outstanding tick, its caption, and the number a
// reversing copy takes.
#pragma once

#include "receivables/paymentlist/PaymentsFilter.h"  // PostedChoice, shared with the payments list

#include <QString>

namespace vorlix::receivables {

struct InvoicesFilterChoice {
    qint64 customerId = 0;  // 0: any
    qint64 currencyId = 0;  // 0: any
    PostedChoice posted = PostedChoice::All;

    bool empty() const { return customerId <= 0 && currencyId <= 0 && posted == PostedChoice::All; }
};

// "(CustomerID = 7) AND (CurrencyID = 2) AND (Posted = true) AND (Owing <> 0)",
// each part only when it applies. Nothing chosen: "Owing <> 0" when
// `outstanding`, else empty (no filter).
QString invoicesFilterText(const InvoicesFilterChoice& choice, bool outstanding);

// "AR Invoices (Outstanding, Filtered)", "AR Invoices (Outstanding)",
// "AR Invoices (Filtered)" or "AR Invoices", translated.
QString invoicesCaption(bool outstanding, bool filtered);

// The source number + "R", the source cut to 9 characters first (the field holds 10).
QString reversingInvoiceNo(const QString& sourceNo);

}  // namespace vorlix::receivables
