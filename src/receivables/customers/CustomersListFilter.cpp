/*
 * Joins the chosen restrictions into one filter text, in a fixed order.
 */
#include "receivables/customers/CustomersListFilter.h"

#include "shell/lists/ListFilterText.h"

#include <QStringList>

namespace vorlix::receivables {

QString customersFilterText(const CustomersFilterChoice& choice) {
    QStringList parts{shell::idFilterPart("SalesmanID", choice.salesmanId),
                      shell::idFilterPart("CustomerTypeID", choice.customerTypeId),
                      shell::idFilterPart("CurrencyID", choice.currencyId),
                      shell::countryFilterPart(choice.country)};
    if (choice.suspended == SuspendedChoice::Yes)
        parts << "(Suspended = true)";
    else if (choice.suspended == SuspendedChoice::No)
        parts << "(Suspended = false)";
    // Unchosen parts are empty strings and would leave stray ANDs. With salesman 3 and Suspended
    // Yes, the result is "(SalesmanID = 3) AND (Suspended = true)".
    parts.removeAll(QString());
    return parts.join(" AND ");
}

}  // namespace vorlix::receivables
