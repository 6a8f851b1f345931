/*
 * Opens the document behind a history row. The row's type decides both the kind of document and
 * which id field to read, since each kind has its own; the row's description goes along to name
 * the document in messages.
 */
#include "inventory/history/InvHistorySource.h"

#include "engine/Dataset.h"
#include "engine/Field.h"
#include "ledger/common/LedgerLineDrillDown.h"
#include "ui/Translate.h"

namespace vorlix::inventory {

void openInvHistorySource(const engine::Dataset& row) {
    const auto id = [&row](const char* field) { return row.fieldByName(field).value(); };
    const QString description = row.fieldByName("TransDescription").asString();
    // The codes are those of inventoryTransTypeText. A row of type 2 opens the invoice in
    // ARInvoiceID, while type 4 has a display text but falls through to the default.
    switch (row.fieldByName("TransType").asInteger()) {
        case 1:
            ledger::openSourceDocument(
                {"InvAdjustment", "InvAdjustments", N_("Inventory Adjustments"), id("AdjustmentID")},
                description);
            break;
        case 2:
            ledger::openSourceDocument({"ARInvoice", "ARInvoices", N_("AR Invoices"), id("ARInvoiceID")},
                                       description);
            break;
        case 3:
            ledger::openSourceDocument(
                {"InvReceipt", "InvReceipts", N_("Inventory Receipts"), id("ReceiptID")}, description);
            break;
        default:
            break;
    }
}

}  // namespace vorlix::inventory
