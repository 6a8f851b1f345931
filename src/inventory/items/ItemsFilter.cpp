/*
 * Builds filter expressions for the item table as plain text, leaving out each condition that was
 * not chosen.
 */
#include "inventory/items/ItemsFilter.h"

#include <QStringList>

namespace vorlix::inventory {

QString itemsFilterText(qint64 typeId, qint64 subtypeId, SuspendedChoice suspended) {
    QStringList parts;
    if (typeId != 0)
        parts << QStringLiteral("(ItemTypeID = %1)").arg(typeId);
    if (subtypeId != 0)
        parts << QStringLiteral("(ItemSubtypeID = %1)").arg(subtypeId);
    // All matches neither branch and adds no condition.
    if (suspended == SuspendedChoice::Yes)
        parts << "(Suspended = true)";
    else if (suspended == SuspendedChoice::No)
        parts << "(Suspended = false)";
    return parts.join(" AND ");
}

QString itemPickerFilterText(const QString& baseFilter, const PickerFilter& choice) {
    if (choice.id == 0)
        return baseFilter;
    // Base filter "(Suspended = false)" with field ItemTypeID and id 2 gives "(Suspended = false)
    // AND (ItemTypeID = 2)".
    const QString condition = QStringLiteral("%1 = %2").arg(choice.field).arg(choice.id);
    if (baseFilter.isEmpty())
        return condition;
    return baseFilter + " AND (" + condition + ")";
}

}  // namespace vorlix::inventory
