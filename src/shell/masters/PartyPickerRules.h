// What the customer and vendor pickers decide without a window: the filter
// after a type is chosen, and the refusal of a suspended party.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::shell {

// The caller's base filter with "(<typeField> = id)" added, or
// "<typeField> = id" alone without a base filter; with no type (0) the base
// filter alone. Empty means filtering off.
QString partyTypeFilter(const QString& baseFilter, const QString& typeField, qint64 typeId);

// `head` + "'<no>: <name>' has been suspended" when a suspended party may not
// be chosen; nullopt otherwise. `head` is translated ("Customer ").
std::optional<QString> suspendedRefusal(const QString& head, bool allowSuspended, bool suspended,
                                        const QString& number, const QString& name);

}  // namespace vorlix::shell
