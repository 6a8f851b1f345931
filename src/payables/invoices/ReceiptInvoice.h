// The AP invoice created from an inventory receipt: the header values taken
// from the receipt and its vendor, and one line per receipt line valued at
// cost on the item's inventory account, in the vendor's currency.
#pragma once

#include "engine/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace vorlix::engine {
class Database;
}

namespace vorlix::payables {

struct ReceiptInvoiceHeader {
    QVariant vendorId, currencyId;
    QVariant discPC;      // empty unless the vendor's is above 0
    QString description;  // "Receipt: " + number + " " + the vendor's default description
    QDate dueDate;        // invoice date + DelayDays
    QDate discountDate;   // null when DiscDays is below 1
    QVariant purchaseOrderNo;
    qint64 receiptId = 0;
};

ReceiptInvoiceHeader receiptInvoiceHeader(engine::Database& db, qint64 receiptId, const QDate& invoiceDate);

struct ReceiptInvoiceLines {
    engine::Currency amount;  // the sum of the lines stored
    int nextSeq = 1;          // the last stored Seq + 1
};

// Stores the invoice lines of `receiptId` under `apInvoiceId`, each with the
// receipt line's Seq and cost x quantity rounded to cents; lines of amount 0
// are left out. Runs inside the caller's transaction, which an error rolls back.
ReceiptInvoiceLines writeReceiptInvoiceLines(engine::Database& db, qint64 receiptId, qint64 apInvoiceId);

}  // namespace vorlix::payables
