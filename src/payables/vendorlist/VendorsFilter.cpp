/*
 * Joins the chosen restrictions into one SQL condition.
 */
#include "payables/vendorlist/VendorsFilter.h"

#include "shell/lists/ListFilterText.h"

#include <QStringList>

namespace vorlix::payables {

QString vendorsFilterText(const VendorsFilterChoice& choice) {
    QStringList parts{shell::idFilterPart("VendorTypeID", choice.vendorTypeId),
                      shell::idFilterPart("CurrencyID", choice.currencyId),
                      shell::countryFilterPart(choice.country)};
    if (choice.suspended == SuspendedChoice::Yes)
        parts << "(Suspended = true)";
    else if (choice.suspended == SuspendedChoice::No)
        parts << "(Suspended <> true)";
    // Parts without a restriction are empty strings; left in, they would produce stray ANDs. With
    // none remaining, join returns an empty text.
    parts.removeAll(QString());
    return parts.join(" AND ");
}

}  // namespace vorlix::payables
