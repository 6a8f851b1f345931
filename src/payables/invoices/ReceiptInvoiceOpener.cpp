// Create Invoice from a receipt: see ReceiptInvoiceOpener.h.
#include "payables/invoices/ReceiptInvoiceOpener.h"

#include "engine/Database.h"
#include "engine/Field.h"
#include "engine/Transaction.h"
#include "payables/invoices/APInvoiceForm.h"
#include "payables/invoices/ReceiptInvoice.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

namespace vorlix::payables {

namespace {

// Sets the fields of the record that startNew began and does not post it, so the header stays
// unsaved until the user saves the window.
void fillHeader(engine::Table& invoice, const ReceiptInvoiceHeader& h) {
    invoice.fieldByName("VendorID").setValue(h.vendorId);
    invoice.fieldByName("CurrencyID").setValue(h.currencyId);
    invoice.fieldByName("DiscPC").setValue(h.discPC);
    invoice.fieldByName("DueDate").setValue(h.dueDate);
    // A null QDate is turned into an empty variant, so that the field becomes null and does not
    // receive an invalid date.
    invoice.fieldByName("DiscountDate")
        .setValue(h.discountDate.isNull() ? QVariant() : QVariant(h.discountDate));
    invoice.fieldByName("Description").setValue(h.description);
    invoice.fieldByName("PurchaseOrderNo").setValue(h.purchaseOrderNo);
    invoice.fieldByName("ReceiptID").setValue(h.receiptId);
}

}  // namespace

// An invoice already made from the receipt is opened for editing, so a second call does not create
// another. Otherwise the steps depend on their order: number the record, fill it and store the
// lines, then bring the window's own figures into line with what was stored.
ui::WindowRegistry::OpenResult openInvoiceFromReceipt(qint64 receiptId) {
    using Result = ui::WindowRegistry::OpenResult;
    if (!shell::shell().HasAccess("APInvoices", _("AP Invoices")))
        return Result::Refused;
    ui::WaitCursor hourglass;
    auto* window = new TfrmAPInvoice;
    // The receipts list is looked up at the time of saving and not captured, since it may have
    // been closed or reopened while the invoice was being entered.
    window->onSaved = [](qint64) {
        if (QWidget* receipts = ui::windowRegistry().find("frmInvReceipts"))
            QMetaObject::invokeMethod(receipts, "mnuRefreshClick");
    };
    if (window->tblAPInv.locate({"ReceiptID"}, {receiptId})) {
        window->startEdit(window->tblAPInv.fieldByName("APInvoiceID").asInteger());
        window->show();
        return Result::Shown;
    }
    // The handlers are off while code fills the fields, so the window does not react to each value
    // as if a user had typed it. They are attached again after the guarded block, whether it
    // succeeded or not.
    window->detachHandlers();
    if (!window->startNew())
        return Result::Refused;  // the numbering was cancelled; the window has closed itself
    engine::Database& db = shell::shell().database();
    const qint64 invoiceId = window->tblAPInv.fieldByName("APInvoiceID").asInteger();
    // Declared outside the guarded block because the total and the next Seq are needed after the
    // commit.
    ReceiptInvoiceLines lines;
    const bool filled = window->dsAPInv.guarded([&] {
        engine::Transaction transaction(db, {"APInv", "APInvDet"});
        // The due and discount dates are worked out from the InvoiceDate of the new record, so
        // startNew must have run first.
        fillHeader(window->tblAPInv,
                   receiptInvoiceHeader(db, receiptId, window->tblAPInv.fieldByName("InvoiceDate").asDate()));
        window->document.takeSnapshot();  // before the lines: Cancel removes them
        lines = writeReceiptInvoiceLines(db, receiptId, invoiceId);
        window->tblAPInv.fieldByName("InvoiceAmount").setValue(QVariant::fromValue(lines.amount));
        transaction.commit(true);
    });
    window->attachHandlers();
    if (!filled) {
        // The lines go with the uncommitted transaction; the header exists just in the table's
        // edit state and has to be cancelled separately before the window closes.
        window->tblAPInv.cancel();
        window->close();
        return Result::Refused;
    }
    // The lines were inserted by a query and not through tblAPInvDet, so the window must reread
    // them and be told the total and the next free Seq.
    window->tblAPInvDet.refresh();
    window->LinesTotal = lines.amount;
    window->document.setNextSeq(lines.nextSeq);
    window->setWindowTitle(_("New (created) Invoice"));
    window->show();
    return Result::Shown;
}

}  // namespace vorlix::payables
