// The customers list's filter as its filter dialog builds it.
#pragma once

#include "ledger/accounts/AccountsFilter.h"

#include <QString>

namespace vorlix::receivables {

using ledger::SuspendedChoice;

struct CustomersFilterChoice {
    qint64 salesmanId = 0;  // 0: any
    qint64 customerTypeId = 0;
    qint64 currencyId = 0;
    QString country;  // partial text, "*" as wildcard
    SuspendedChoice suspended = SuspendedChoice::All;
};

// "(SalesmanID = 3) AND (CustomerTypeID = 2) AND (CurrencyID = 1) AND
// (UPPER(Country) LIKE 'GER%') AND (Suspended = true)", each part only when
// chosen; empty when nothing restricts the list.
QString customersFilterText(const CustomersFilterChoice& choice);

}  // namespace vorlix::receivables
