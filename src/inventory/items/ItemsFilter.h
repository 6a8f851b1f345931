// The item filters as the items list's filter dialog and the item picker's type
// and subtype combos build them.
#pragma once

#include "ledger/accounts/AccountsFilter.h"

#include <QString>

namespace vorlix::inventory {

using ledger::SuspendedChoice;

// The list's filter: "(ItemTypeID = 2) AND (ItemSubtypeID = 7) AND (Suspended = true)",
// each part only when chosen (ids 0 for none). Empty when nothing restricts the list.
QString itemsFilterText(qint64 typeId, qint64 subtypeId, SuspendedChoice suspended);

// The picker's filter after a type or subtype choice: the caller's base filter
// with the one condition added, or the condition alone without a base filter.
// Empty means filtering off.
struct PickerFilter {
    QString field;  // "ItemTypeID" or "ItemSubtypeID"
    qint64 id = 0;  // 0: nothing chosen
};
QString itemPickerFilterText(const QString& baseFilter, const PickerFilter& choice);

}  // namespace vorlix::inventory
