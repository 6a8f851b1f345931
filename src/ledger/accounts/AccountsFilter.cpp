/*
 * Joins one condition per restricted property, so an unrestricted list gets an empty filter.
 */
#include "ledger/accounts/AccountsFilter.h"

#include <QStringList>

namespace vorlix::ledger {

QString accountsFilterText(int type, SuspendedChoice suspended) {
    QStringList parts;
    if (type > 0)
        parts << QStringLiteral("(AccountType = %1)").arg(type);
    if (suspended == SuspendedChoice::Yes)
        parts << "(Suspended = true)";
    else if (suspended == SuspendedChoice::No)
        parts << "(Suspended <> true)";
    // A single part gets no AND; type 4 alone gives (AccountType = 4).
    return parts.join(" AND ");
}

}  // namespace vorlix::ledger
