// What the vendor picker decides without a window: the filter after a vendor
// type is chosen, and the refusal of a suspended vendor.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::payables {

// The caller's base filter with "(VendorTypeID = id)" added, or
// "VendorTypeID = id" alone without a base filter; with no type (0) the base
// filter alone. Empty means filtering off.
QString vendorPickerFilter(const QString& baseFilter, qint64 typeId);

// "Vendor '<no>: <name>' has been suspended" when a suspended vendor may not
// be chosen; nullopt otherwise.
std::optional<QString> suspendedRefusal(bool allowSuspended, bool suspended, const QString& vendorNo,
                                        const QString& vendorName);

}  // namespace vorlix::payables
