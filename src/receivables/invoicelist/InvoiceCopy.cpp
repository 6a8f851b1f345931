// Copy and Copy -ve: see InvoiceCopy.h.
#include "receivables/invoicelist/InvoiceCopy.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "receivables/invoicelist/InvoiceListRules.h"
#include "receivables/invoices/ARInvoiceForm.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <functional>
#include <optional>
#include <utility>

namespace vorlix::receivables {

namespace {

// Takes a field handler away for the copy and gives it back on every way out.
class DetachedHandler {
  public:
    // std::exchange moves the handler out and leaves the slot empty in one step. The slot is held
    // by reference, so the field must outlive this object.
    explicit DetachedHandler(std::function<void(engine::Field&)>& slot) : slot_(slot), kept_(std::exchange(slot, {})) {}
    // Runs on an exception too, and replaces whatever the slot holds by then.
    ~DetachedHandler() { slot_ = std::move(kept_); }
    DetachedHandler(const DetachedHandler&) = delete;
    DetachedHandler& operator=(const DetachedHandler&) = delete;

  private:
    std::function<void(engine::Field&)>& slot_;
    std::function<void(engine::Field&)> kept_;
};

void copyHeader(TfrmARInvoice& w, qint64 sourceId, InvoiceCopyKind kind) {
    engine::Query source(w.tblARInv.database());
    source.sql = {"SELECT CustomerID, WarehouseID, Description, PurchaseOrderNo, InvoiceNo FROM ARInv",
                  "WHERE ARInvoiceID = :ID"};
    source.setParam("ID", sourceId);
    source.open();
    // With no source row the new invoice keeps its header as it is.
    if (source.isEmpty())
        return;
    for (const char* field : {"CustomerID", "WarehouseID", "Description", "PurchaseOrderNo"})
        w.tblARInv.fieldByName(field).setValue(source.fieldByName(field).value());
    // Only a reversing copy derives its number from the source; a plain copy keeps the number it
    // already has.
    if (kind == InvoiceCopyKind::Reversing)
        w.tblARInv.fieldByName("InvoiceNo").setValue(reversingInvoiceNo(source.fieldByName("InvoiceNo").asString()));
}

QString priceQuestion(const QString& description) {
    return "'" + description + "'" + _(" current price is not same as original invoice price.") + "\n" +
           _("Use current price?");
}

}  // namespace

// Fills a started invoice with the header and lines of another. A plain copy leaves the item's
// change handler working and asks about prices that differ; a reversing copy detaches it and takes
// the original prices and tax codes unasked.
void copyInvoiceInto(TfrmARInvoice& w, qint64 sourceId, InvoiceCopyKind kind) {
    const bool reversing = kind == InvoiceCopyKind::Reversing;
    engine::Table& lines = w.tblARInvDet;
    // Declared outside the if so that the handler stays detached until the function ends, not just
    // to the end of that block.
    std::optional<DetachedHandler> itemChange;
    if (reversing)
        itemChange.emplace(lines.fieldByName("ItemID").onChange);
    // The item and quantity checks are off for both kinds, so old lines are taken over without
    // them.
    DetachedHandler itemCheck(lines.fieldByName("ItemID").onValidate);
    DetachedHandler quantityCheck(lines.fieldByName("Quantity").onValidate);

    copyHeader(w, sourceId, kind);
    engine::Query source(w.tblARInv.database());
    source.sql = {"SELECT D.Seq, D.Quantity, D.ItemID, D.UnitPriceB4Disc, D.PercentDiscount, D.TaxCodes, D.Notes,",
                  "I.ItemDescription FROM ARInvDet D LEFT JOIN Item I ON I.ItemID = D.ItemID",
                  "WHERE D.ARInvoiceID = :ID ORDER BY D.Seq"};
    source.setParam("ID", sourceId);
    source.open();
    int lastSeq = 0;
    for (source.first(); !source.eof(); source.next()) {
        lines.append();
        lastSeq = int(source.fieldByName("Seq").asInteger());
        lines.fieldByName("Seq").setValue(lastSeq);
        const engine::Field& quantity = source.fieldByName("Quantity");
        // A reversing copy turns 3 into -3; a null quantity stays null.
        lines.fieldByName("Quantity").setValue(reversing && !quantity.isNull() ? QVariant(-quantity.asFloat())
                                                                               : quantity.value());
        // Set before the price, because in a plain copy the change handler runs here and the
        // comparison below needs the price it leaves.
        lines.fieldByName("ItemID").setValue(source.fieldByName("ItemID").value());
        const QVariant oldPrice = source.fieldByName("UnitPriceB4Disc").value();
        // For an original price of 10.00 and a current one of 12.00, a reversing copy writes
        // 10.00. A plain copy asks: No writes 10.00, any other answer keeps 12.00. Equal prices
        // bring no question.
        if (reversing) {
            lines.fieldByName("UnitPriceB4Disc").setValue(oldPrice);
            lines.fieldByName("TaxCodes").setValue(source.fieldByName("TaxCodes").value());
        } else if (lines.fieldByName("UnitPriceB4Disc").asCurrency() != source.fieldByName("UnitPriceB4Disc").asCurrency() &&
                   ui::dialogs().yesNo(priceQuestion(source.fieldByName("ItemDescription").asString())) ==
                       ui::Answer::No) {
            lines.fieldByName("UnitPriceB4Disc").setValue(oldPrice);
        }
        lines.fieldByName("PercentDiscount").setValue(source.fieldByName("PercentDiscount").value());
        lines.fieldByName("Notes").setValue(source.fieldByName("Notes").value());
        lines.post();
    }
    // Lines keep their Seq, gaps included, and are read in that order, so the last is the highest:
    // 1, 2, 5 makes the next one 6. Without lines the document's own numbering stands.
    if (lastSeq > 0)
        w.document.setNextSeq(lastSeq + 1);
    w.setWindowTitle(_("New (copied) Invoice"));
}

}  // namespace vorlix::receivables
