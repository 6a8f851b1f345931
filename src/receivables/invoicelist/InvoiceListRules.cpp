// The invoices list's rules: see InvoiceListRules.h.
#include "receivables/invoicelist/InvoiceListRules.h"

#include "shell/lists/ListFilterText.h"
#include "ui/language/Translate.h"

#include <QStringList>

namespace vorlix::receivables {

// Customer 7 with `outstanding` gives "(CustomerID = 7) AND (Owing <> 0)".
QString invoicesFilterText(const InvoicesFilterChoice& choice, bool outstanding) {
    if (choice.empty())
        return outstanding ? QStringLiteral("Owing <> 0") : QString();
    QStringList parts;
    // Parts that come back empty are dropped here, so the join below never leaves a stray AND.
    for (const QString& part :
         {shell::idFilterPart("CustomerID", choice.customerId), shell::idFilterPart("CurrencyID", choice.currencyId)})
        if (!part.isEmpty())
            parts << part;
    if (choice.posted == PostedChoice::Yes)
        parts << "(Posted = true)";
    else if (choice.posted == PostedChoice::No)
        parts << "(Posted <> true)";
    if (outstanding)
        parts << "(Owing <> 0)";
    return parts.join(" AND ");
}

// Four whole texts are used instead of joined pieces, so each can be translated as one phrase.
QString invoicesCaption(bool outstanding, bool filtered) {
    if (outstanding)
        return filtered ? _("AR Invoices (Outstanding, Filtered)") : _("AR Invoices (Outstanding)");
    return filtered ? _("AR Invoices (Filtered)") : _("AR Invoices");
}

// "1234" becomes "1234R" and "1234567890" becomes "123456789R", so the result never exceeds 10
// characters.
QString reversingInvoiceNo(const QString& sourceNo) {
    return sourceNo.left(9) + "R";
}

}  // namespace vorlix::receivables
