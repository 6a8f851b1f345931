// The printed receipts list: see InvReceiptsReport.h.
#include "inventory/receipts/InvReceiptsReport.h"

#include "inventory/receipts/ReceiptListFields.h"
#include "report/engine/ListReportColumns.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

// Builds the printed receipts list from two tables of its own on the database of the list it is
// given. The invoice table opens first, the receipts table then gets the list's display fields and
// opens with the same index and filter, and the column layout names the fields to print.
TrptInvReceipts::TrptInvReceipts(const engine::Table& list, bool paperIsA4)
    : tblAPInv(list.database(), "APInv"), tblIReceipt(list.database(), "IReceipt"), data_(tblIReceipt) {
    title = _("Inventory Receipts");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    tblAPInv.readOnly = true;
    tblAPInv.open();
    tblIReceipt.readOnly = true;
    prepareReceiptListTable(tblIReceipt, tblAPInv);
    // Must follow prepareReceiptListTable, which needs a closed table and sets the afterOpen
    // handler that this opening triggers.
    report::openAsListed(tblIReceipt, list);
    data = &data_;

    // Each column starts one unit after the previous one ends, as in 18 + 20 + 1 = 39, so widening
    // one shifts the start of all that follow.
    report::applyListReportColumns(*this, {
                                              {_("Date"), "ReceiptDate", 0, 17, Qt::AlignLeft, "dd MMM yy"},
                                              {_("Receipt no."), "ReceiptNo", 18, 20},
                                              {_("PO"), "PurchaseOrderNo", 39, 20},
                                              {_("Vendor"), "VendorName", 60, 50},
                                              {_("Warehouse"), "Warehouse", 111, 30},
                                              {_("Period"), "Periodppyyyy", 142, 15},
                                              {_("Posted"), "Posted", 158, 10},
                                              {_("Invoice no."), "InvoiceNo", 169, 20},
                                          });
}

}  // namespace vorlix::inventory
