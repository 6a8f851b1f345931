/*
 * Turns an old movement text into its number: a "Receipt" described as "PO:17" gives 3, one
 * described as "Opening" gives 4.
 */
#include "InventoryMovementType.h"

#include "ui/language/Translate.h"

namespace vorlix::maintenance {

QVariant inventoryMovementType(const QString& oldText, const QString& description) {
    if (oldText == _("Adjust"))
        return 1;
    if (oldText == _("Sale"))
        return 2;
    if (oldText == _("Receipt"))
        return description.contains("PO:") ? 3 : 4;
    if (oldText == _("Usage"))
        return 5;
    return {};
}

}  // namespace vorlix::maintenance
