// The AR payments list's filter text: see PaymentsFilter.h.
#include "receivables/paymentlist/PaymentsFilter.h"

#include "shell/lists/ListFilterText.h"

#include <QStringList>

namespace vorlix::receivables {

// Builds the filter from one bracketed condition per choice in force, joined so that each narrows
// the list further; paymentsFilterText takes its last part from outstandingFilter.
QString outstandingFilter() {
    return "(Reconciled <> true)";
}

QString paymentsFilterText(const PaymentsFilterChoice& choice, bool outstanding) {
    QStringList parts;
    for (const QString& part :
         {shell::idFilterPart("CustomerID", choice.customerId), shell::idFilterPart("BankID", choice.bankId),
          shell::idFilterPart("PaidBy", choice.paidBy)})
        if (!part.isEmpty())
            parts << part;
    // All adds no part. With No and Outstanding alone the result is "(Posted <> true) AND
    // (Reconciled <> true)".
    if (choice.posted == PostedChoice::Yes)
        parts << "(Posted = true)";
    else if (choice.posted == PostedChoice::No)
        parts << "(Posted <> true)";
    if (outstanding)
        parts << outstandingFilter();
    return parts.join(" AND ");
}

}  // namespace vorlix::receivables
