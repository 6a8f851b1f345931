// The vendor list's filter as its filter dialog builds it.
#pragma once

#include "ledger/accounts/AccountsFilter.h"

#include <QString>

namespace vorlix::payables {

using ledger::SuspendedChoice;

struct VendorsFilterChoice {
    qint64 vendorTypeId = 0;  // 0: any
    qint64 currencyId = 0;
    QString country;  // partial text, "*" as wildcard
    SuspendedChoice suspended = SuspendedChoice::All;
};

// "(VendorTypeID = 2) AND (CurrencyID = 1) AND (UPPER(Country) LIKE 'CAN%')
// AND (Suspended <> true)", each part only when chosen; empty when nothing
// restricts the list.
QString vendorsFilterText(const VendorsFilterChoice& choice);

}  // namespace vorlix::payables
