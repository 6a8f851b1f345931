// Copy and Copy -ve of an AP invoice: see APInvoiceCopy.h.
#include "payables/invoicelist/APInvoiceCopy.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "payables/invoicelist/APInvoiceListRules.h"
#include "payables/invoices/APInvoiceForm.h"
#include "ui/language/Translate.h"

#include <memory>
#include <stdexcept>

namespace vorlix::payables {

namespace {

// Builds a copy of a stored invoice inside a fresh entry window, writing through that window's own
// tables. copyAPInvoice reads the source row, has the window start a new invoice, then lets
// fillHeader set the header fields and copyLines post the lines within one transaction. The
// window's handlers are detached while the fields are filled and attached again afterwards. The
// last line number copied goes back to the window, so that lines the user adds continue from
// there.
QVariant negated(const engine::Field& amount) {
    return amount.isNull() ? QVariant() : QVariant::fromValue(-amount.asCurrency());
}

void fillHeader(TfrmAPInvoice& window, engine::Dataset& source, CopyKind kind) {
    engine::Table& h = window.tblAPInv;
    if (kind == CopyKind::Reversing)
        h.fieldByName("InvoiceNo").setValue(reversingInvoiceNo(source.fieldByName("InvoiceNo").asString()));
    h.fieldByName("VendorID").setValue(source.fieldByName("VendorID").value());  // refuses a suspended vendor
    // Currency and dates follow the vendor's terms as they stand now, not the source invoice's,
    // and the dates count from the new invoice's own date.
    const VendorTerms terms = VendorTerms::read(h.database(), source.fieldByName("VendorID").asInteger());
    h.fieldByName("CurrencyID").setValue(terms.currencyId);
    h.fieldByName("DiscPC").setValue(terms.discPC > 0 ? QVariant(terms.discPC) : QVariant());
    const QDate invoiceDate = h.fieldByName("InvoiceDate").asDate();
    h.fieldByName("DueDate").setValue(terms.dueDate(invoiceDate));
    h.fieldByName("DiscountDate").setValue(terms.discountDate(invoiceDate));
    h.fieldByName("Description").setValue(source.fieldByName("Description").value());
    const engine::Field& amount = source.fieldByName("InvoiceAmount");
    h.fieldByName("InvoiceAmount").setValue(kind == CopyKind::Reversing ? negated(amount) : amount.value());
    h.fieldByName("PurchaseOrderNo").setValue(source.fieldByName("PurchaseOrderNo").value());
    // The source invoice's own rate, null included, replaces the vendor's rate set above; the due
    // and discount dates keep following the vendor's terms.
    h.fieldByName("DiscPC").setValue(source.fieldByName("DiscPC").value());
}

// Answers the last Seq copied, 0 when there was no line.
int copyLines(TfrmAPInvoice& window, qint64 sourceId, CopyKind kind) {
    engine::Query lines(window.tblAPInvDet.database());
    // The order by Seq matters for the answer too: the last row read then holds the highest
    // number.
    lines.sql = {"SELECT Seq, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLAmount",
                 "FROM APInvDet WHERE APInvoiceID = :APInvoiceID ORDER BY Seq"};
    lines.setParam("APInvoiceID", sourceId);
    lines.open();
    engine::Table& to = window.tblAPInvDet;
    int lastSeq = 0;
    for (; !lines.eof(); lines.next()) {
        to.append();
        for (const char* field : {"Seq", "GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"})
            to.fieldByName(field).setValue(lines.fieldByName(field).value());
        const engine::Field& amount = lines.fieldByName("GLAmount");
        // A reversing copy turns 100.00 into -100.00 and -25.00 into 25.00; a null amount stays
        // null in both kinds.
        to.fieldByName("GLAmount").setValue(kind == CopyKind::Reversing ? negated(amount) : amount.value());
        to.post();
        lastSeq = int(lines.fieldByName("Seq").asInteger());
    }
    to.first();
    return lastSeq;
}

}  // namespace

TfrmAPInvoice* copyAPInvoice(engine::Database& db, qint64 sourceId, CopyKind kind) {
    engine::Query source(db);
    source.sql = {"SELECT InvoiceNo, VendorID, Description, InvoiceAmount, PurchaseOrderNo, DiscPC",
                  "FROM APInv WHERE APInvoiceID = :APInvoiceID"};
    source.setParam("APInvoiceID", sourceId);
    source.open();
    // Checked before a window exists, so a source that is gone leaves nothing to undo.
    if (source.isEmpty())
        return nullptr;

    auto window = std::make_unique<TfrmAPInvoice>();
    window->detachHandlers();
    // The new id comes from its control table outside the copy's transaction:
    // a failed copy does not give it back.
    if (!window->startNew()) {
        // Giving up ownership here keeps the unique_ptr from deleting the window a second time.
        window.release();  // it has closed and released itself
        return nullptr;
    }
    window->document.takeSnapshot();  // none of the new invoice's lines yet: Cancel removes the copies
    int lastSeq = 0;
    try {
        engine::Transaction transaction(db, {"APInv", "APInvDet"});
        fillHeader(*window, source, kind);
        window->tblAPInvDet.disableControls();
        lastSeq = copyLines(*window, sourceId, kind);
        window->tblAPInvDet.enableControls();
        transaction.commit();
    } catch (...) {
        // Drops a line still being entered, then the unsaved header. The rethrow passes the error
        // to the caller, and the unique_ptr deletes the window on the way out.
        window->tblAPInvDet.cancel();
        window->tblAPInvDet.enableControls();
        window->tblAPInv.cancel();
        window->document.forgetSnapshot();
        throw;
    }
    window->attachHandlers();
    // Taken from the copied header amount; the lines are not added up here.
    window->LinesTotal = window->tblAPInv.fieldByName("InvoiceAmount").asCurrency();
    // Lines numbered 1 to 3 make the next one 4; an invoice without lines starts at 1.
    window->document.setNextSeq(lastSeq + 1);
    window->tblAPInvDet.refresh();
    window->setWindowTitle(_("New (copied) Invoice"));
    return window.release();
}

}  // namespace vorlix::payables
