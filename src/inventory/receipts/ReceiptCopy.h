// A copy of a stored receipt: a new id and number from the counters and every
// line stored at once under the new id; the header is left to the entry
// window, which saves it on OK (its Cancel removes the copied lines).
#pragma once

#include "inventory/receipts/ReceiptRules.h"

#include <QVariant>
#include <optional>

namespace vorlix::inventory {

struct ReceiptCopy {
    ReceiptNumber number;                             // of the new receipt
    QVariant purchaseOrderNo, vendorId, warehouseId;  // copied from the source
    int nextSeq = 1;                                  // the last copied Seq + 1
};

// Takes the new number (nullopt after Cancel at the counters: nothing is
// written), then copies the lines of `sourceId` in one transaction over
// "IReceipt" and "IRecDet"; an error rolls the lines back and reaches the caller.
std::optional<ReceiptCopy> copyReceipt(engine::Database& db, qint64 sourceId);

}  // namespace vorlix::inventory
