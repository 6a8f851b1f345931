/*
 * Pure text decisions of the vendor picker, kept apart from its window.
 */
#include "payables/VendorPickerRules.h"

#include "ui/Translate.h"

namespace vorlix::payables {

QString vendorPickerFilter(const QString& baseFilter, qint64 typeId) {
    if (typeId == 0)
        return baseFilter;
    const QString type = QString::number(typeId);
    // With type 3, an empty base gives "VendorTypeID = 3", while "Suspended = False" gives
    // "Suspended = False AND (VendorTypeID = 3)".
    if (baseFilter.isEmpty())
        return "VendorTypeID = " + type;
    return baseFilter + " AND (VendorTypeID = " + type + ")";
}

std::optional<QString> suspendedRefusal(bool allowSuspended, bool suspended, const QString& vendorNo,
                                        const QString& vendorName) {
    if (allowSuspended || !suspended)
        return std::nullopt;
    return _("Vendor ") + "'" + vendorNo + ": " + vendorName + "'" + _(" has been suspended");
}

}  // namespace vorlix::payables
