// Receipts filter text: see ReceiptsFilter.h.
#include "inventory/receipts/ReceiptsFilter.h"

#include <QStringList>

namespace vorlix::inventory {

// Vendor 7, no warehouse and order number A'1 give (VendorID = 7) AND (PurchaseOrderNo = 'A''1').
QString receiptsFilterText(qint64 vendorId, qint64 warehouseId, const QString& purchaseOrderNo) {
    QStringList parts;
    if (vendorId != 0)
        parts << QString("(VendorID = %1)").arg(vendorId);
    if (warehouseId != 0)
        parts << QString("(WarehouseID = %1)").arg(warehouseId);
    // Doubling a quote keeps it inside the SQL literal. The replacement works on a copy because
    // the parameter is const.
    if (!purchaseOrderNo.isEmpty())
        parts << "(PurchaseOrderNo = '" + QString(purchaseOrderNo).replace("'", "''") + "')";
    return parts.join(" AND ");
}

}  // namespace vorlix::inventory
