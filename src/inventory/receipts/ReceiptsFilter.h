// The receipts list's filter text from the filter dialog's choices.
#pragma once

#include <QString>

namespace vorlix::inventory {

// The chosen conditions joined by " AND " (vendor, warehouse, purchase order
// number; 0 or empty: not chosen); empty when none is chosen. The purchase
// order number is quoted with its quotes doubled.
QString receiptsFilterText(qint64 vendorId, qint64 warehouseId, const QString& purchaseOrderNo);

}  // namespace vorlix::inventory
