/*
 * Builds the pickers' filter and refusal texts from plain values alone.
 */
#include "shell/masters/PartyPickerRules.h"

#include "ui/language/Translate.h"

namespace vorlix::shell {

QString partyTypeFilter(const QString& baseFilter, const QString& typeField, qint64 typeId) {
    if (typeId == 0)
        return baseFilter;
    const QString type = QString::number(typeId);
    if (baseFilter.isEmpty())
        return typeField + " = " + type;
    // Base filter "Area = 2", type field "TypeID" and id 5 give "Area = 2 AND (TypeID = 5)".
    return baseFilter + " AND (" + typeField + " = " + type + ")";
}

std::optional<QString> suspendedRefusal(const QString& head, bool allowSuspended, bool suspended,
                                        const QString& number, const QString& name) {
    // Only a suspended party that the caller does not allow gets past this line.
    if (allowSuspended || !suspended)
        return std::nullopt;
    return head + "'" + number + ": " + name + "'" + _(" has been suspended");
}

}  // namespace vorlix::shell
