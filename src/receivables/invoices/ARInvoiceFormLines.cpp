// The AR invoice window's lines: each line is stored as it is entered and moves
// the header's taxable buckets, taxes and InvoiceAmount with it. See ARInvoiceForm.h.
#include "receivables/invoices/ARInvoiceForm.h"

#include "engine/Currency.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "ledger/common/DocumentLineGrid.h"
#include "receivables/invoices/ARInvoiceNotesForm.h"
#include "receivables/invoices/InvoiceCustomer.h"
#include "receivables/invoices/InvoiceLines.h"
#include "shell/ShellContext.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/SalesHistoryPreset.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace vorlix::receivables {

using engine::DatasetState;

namespace {

// Null stays null, so a line without a price keeps an empty amount instead of a zero.
QVariant money(const QVariant& x) {
    return x.isNull() ? QVariant() : QVariant::fromValue(engine::Currency::fromDouble(x.toDouble()));
}

// A number or money field as a plain number; null when empty.
QVariant numberOf(const engine::Field& f) {
    // Telling null from 0 matters to the callers: an empty quantity or price is passed on as
    // missing, not as a number.
    return f.isNull() ? QVariant() : QVariant(f.asFloat());
}

// The line's amount from its current values (the calculated field follows only on reads).
double amountOf(const engine::Dataset& line) {
    // Computed here instead of read from ExtAmount, so an edit that has not been posted yet is
    // already counted.
    const QVariant amount =
        lineAmount(numberOf(line.fieldByName("Quantity")), numberOf(line.fieldByName("UnitPrice")));
    // A null amount counts as 0, which keeps the header arithmetic in plain numbers.
    return amount.isNull() ? 0 : amount.toDouble();
}

QString undoHint(const QString& message) {
    return message + "\n" + _("Make changes or press Esc to undo");
}

// readItem fills this by position, so the member order must match its return list. A default-made
// row has found false and stands for a missing item.
struct ItemRow {
    bool found = false, suspended = false;
    QString number, description, taxCodes;
    QVariant price;
};

ItemRow readItem(engine::Database& db, const QVariant& itemId) {
    engine::Query q(db);
    q.setSql("SELECT ItemNo, ItemDescription, Suspended, UnitPrice, TaxCodes FROM Item WHERE ItemID = :ID");
    q.setParam("ID", itemId);
    q.open();
    if (q.isEmpty())
        return {};
    return {true,
            q.fieldByName("Suspended").asBoolean(),
            q.fieldByName("ItemNo").asString(),
            q.fieldByName("ItemDescription").asString(),
            q.fieldByName("TaxCodes").asString(),
            numberOf(q.fieldByName("UnitPrice"))};
}

// Returns 0 both for an invoice without a currency and for a currency that has no row, so callers
// must take 0 as "no rate" and not multiply by it.
double currencyRate(engine::Database& db, const QVariant& currencyId) {
    if (currencyId.isNull())
        return 0;
    engine::Query q(db);
    q.setSql("SELECT ExchangeRate FROM Currency WHERE CurrencyID = :ID");
    q.setParam("ID", currencyId);
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName("ExchangeRate").asFloat();
}

}  // namespace

// Keeps the header in step by differences. The before-events remember what the header already
// holds for the line, in oldExtAmount_ and oldTaxCodes_; beforePost tests whether the change fits
// the buckets, and the after-events apply it. Editing a line from 100 to 130 thus moves the
// invoice by 30 plus the change in taxes, without reading the other lines.
void TfrmARInvoice::setUpLineEvents() {
    tblARInvDet.addCalculatedField({"ExtAmount", engine::FieldType::Currency, 0, false});
    tblARInvDet.onCalcFields = [](engine::Dataset& t) {
        t.fieldByName("ExtAmount")
            .setValue(
                money(lineAmount(numberOf(t.fieldByName("Quantity")), numberOf(t.fieldByName("UnitPrice")))));
    };
    // A new line has nothing in the header yet, so the old amount is 0 and the old codes are
    // empty; its whole amount then counts as the difference.
    tblARInvDet.beforeInsert = [this](engine::Dataset&) {
        beginLineChange();
        oldExtAmount_ = 0;
        oldTaxCodes_.clear();
    };
    // Must be captured before a field changes, because amountOf works from the current values and
    // would otherwise return the edited amount.
    tblARInvDet.beforeEdit = [this](engine::Dataset& t) {
        beginLineChange();
        oldExtAmount_ = amountOf(t);
        oldTaxCodes_ = t.fieldByName("TaxCodes").asString();
    };
    tblARInvDet.beforeDelete = [this](engine::Dataset& t) {
        beginLineChange();
        // A line being edited or inserted keeps the values its own before-event captured. Reading
        // them again here would pick up unposted changes that the header has never counted.
        if (t.state() == DatasetState::Browse) {
            oldExtAmount_ = amountOf(t);
            oldTaxCodes_ = t.fieldByName("TaxCodes").asString();
        }
    };
    tblARInvDet.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("ARInvoiceID").setValue(document.id());
    };
    // A throw here refuses the post, and the user can correct the line or undo it. The checks run
    // from the item to the tax buckets, and the line is changed only after they have passed.
    tblARInvDet.beforePost = [this](engine::Dataset& t) {
        const QVariant itemId = t.fieldByName("ItemID").value();
        if (itemId.isNull())
            throw std::runtime_error(
                undoHint(_("Field ") + _("'Item no.'") + _(" must have a value...")).toStdString());
        if (!readItem(t.database(), itemId).found)
            throw std::runtime_error(undoHint(_("Item not found...")).toStdString());
        // The buckets must have room before the line is stored, or the header would disagree with its lines.
        if (!TaxableBuckets::read(tblARInv).afterLineChange(
                oldTaxCodes_, oldExtAmount_, t.fieldByName("TaxCodes").asString(), amountOf(t)))
            throw std::runtime_error(tooManyTaxesMessage().toStdString());
        // Taken last, so a refused line uses up no sequence number. An edited line already has one
        // and keeps its place.
        if (t.fieldByName("Seq").isNull())
            t.fieldByName("Seq").setValue(document.takeSeq());
    };
    tblARInvDet.afterPost = [this](engine::Dataset& t) {
        tblARInvDet.flushBuffers();
        // The same calculation as in beforePost, with the same old and new values. That is why the
        // result is used without a test: a change that does not fit was refused before the line
        // was stored.
        const auto buckets = TaxableBuckets::read(tblARInv).afterLineChange(
            oldTaxCodes_, oldExtAmount_, t.fieldByName("TaxCodes").asString(), amountOf(t));
        moveHeader(*buckets, amountOf(t) - oldExtAmount_);
        // The header now includes the stored line, so the stored values become the starting point
        // for the next difference.
        oldExtAmount_ = amountOf(t);
        oldTaxCodes_ = t.fieldByName("TaxCodes").asString();
    };
    tblARInvDet.afterDelete = [this](engine::Dataset&) {
        tblARInvDet.flushBuffers();
        // A deletion is handled as a change to amount 0 with no tax codes, which takes the line's
        // share out of the buckets.
        const auto buckets =
            TaxableBuckets::read(tblARInv).afterLineChange(oldTaxCodes_, oldExtAmount_, "", 0);
        moveHeader(*buckets, -oldExtAmount_);
        // With the last line gone the header goes back to empty, not to zero. This must follow
        // moveHeader, which has just written numbers into the same fields; the three amounts are
        // likewise cleared after the empty buckets are written.
        if (document.lineCount() == 0) {
            TaxableBuckets{}.write(tblARInv);
            for (int i = 1; i <= 3; ++i)
                tblARInv.fieldByName(QString("TaxableAmount%1").arg(i)).clear();
            taxes_ = {};
            ShowShipToAndTaxes();
            tblARInv.fieldByName("InvoiceAmount").clear();
            tblARInv.fieldByName("Owing").clear();
        }
    };
}

// The onValidate handlers refuse a value by throwing; the onChange handlers fill in what depends
// on it. An item sets UnitPriceB4Disc and TaxCodes, the price before discount and PercentDiscount
// give UnitPrice, and UnitPrice with Quantity gives ExtAmount.
void TfrmARInvoice::setUpLineFields() {
    tblARInvDet.fieldByName("ItemID").onValidate = [this](engine::Field& f) {
        // An empty item passes so that the cell can be cleared while editing; beforePost refuses a
        // line that still has none.
        if (f.isNull() || f.asInteger() == 0)
            return;
        const ItemRow item = readItem(f.dataset().database(), f.value());
        if (!item.found)
            throw std::runtime_error(
                (_("Item not found...") + "\n" + _("Press Esc or select a different item")).toStdString());
        if (item.suspended)
            throw std::runtime_error(
                (_("Item ") + "'" + item.number + ": " + item.description + "'" + _(" has been suspended"))
                    .toStdString());
        // The user has just declined the stock warning, so the refusal carries no message of its
        // own.
        if (!stockWarningAccepted(f.asInteger(), tblARInvDet.fieldByName("Quantity").asFloat(), false))
            throw ui::SilentRefusal();
    };
    tblARInvDet.fieldByName("Quantity").onValidate = [this](engine::Field& f) {
        const engine::Field& item = tblARInvDet.fieldByName("ItemID");
        // Without an item there is no stock to compare. The focus test keeps the warning from
        // appearing when the user leaves the cell by way of Cancel.
        if (f.isNull() || item.isNull() || btnCancel->hasFocus())
            return;
        if (!stockWarningAccepted(item.asInteger(), f.asFloat(), false)) {
            DBGrid1->setFocus();
            throw ui::SilentRefusal();
        }
    };
    tblARInvDet.fieldByName("ItemID").onChange = [this](engine::Field& f) {
        if (f.isNull())
            return;
        const ItemRow item = readItem(f.dataset().database(), f.value());
        const double rate = currencyRate(f.dataset().database(), tblARInv.fieldByName("CurrencyID").value());
        QVariant price = item.price;
        // The item's price is converted only after a Yes; any other answer uses the item's figure
        // unchanged in the invoice's currency.
        if (!price.isNull() && rateChangesPrices(rate) &&
            ui::dialogs().yesNo(convertPriceQuestion(item.description, rate)) == ui::Answer::Yes)
            price = priceInCurrency(price.toDouble(), rate);
        tblARInvDet.fieldByName("UnitPriceB4Disc").setValue(money(price));
        tblARInvDet.fieldByName("TaxCodes").setValue(item.taxCodes);
        // The default of 1 fills an empty quantity only, so choosing another item does not
        // overwrite a quantity already entered.
        if (tblARInvDet.fieldByName("Quantity").isNull())
            tblARInvDet.fieldByName("Quantity").setValue(1.0);
    };
    // Shared by the price before discount and the discount, so a change to either recomputes
    // UnitPrice from both current values.
    const auto reprice = [this](engine::Field&) {
        tblARInvDet.fieldByName("UnitPrice")
            .setValue(money(discountedPrice(numberOf(tblARInvDet.fieldByName("UnitPriceB4Disc")),
                                            numberOf(tblARInvDet.fieldByName("PercentDiscount")))));
    };
    tblARInvDet.fieldByName("UnitPriceB4Disc").onChange = reprice;
    // The grid shows the notes' first line, cut to 100 characters.
    tblARInvDet.fieldByName("Notes").onGetText = [](const engine::Field& f, bool forDisplay) {
        const QString notes = f.asString();
        return forDisplay ? notes.section(QRegularExpression("[\r\n]"), 0, 0).left(100) : notes;
    };
    tblARInvDet.fieldByName("PercentDiscount").onChange = reprice;
}

QString TfrmARInvoice::warehouseName() const {
    engine::Table& warehouses = shell::lookUps().tblWarehse;
    if (!warehouses.locate({"WarehouseID"}, {tblARInv.fieldByName("WarehouseID").value()}))
        return {};
    return warehouses.fieldByName("WarehouseName").asString();
}

// True means go on: the invoice has no warehouse, there is no shortfall, or the user accepted the
// warning with OK. askContinue affects only the wording of the warning.
bool TfrmARInvoice::stockWarningAccepted(qint64 itemId, double quantity, bool askContinue) {
    const engine::Field& warehouse = tblARInv.fieldByName("WarehouseID");
    if (warehouse.isNull())
        return true;
    const auto shortfall = stockShortfall(database(), itemId, warehouse.asInteger(), quantity);
    return !shortfall || ui::dialogs().okCancel(stockWarningText(*shortfall, warehouseName(), askContinue),
                                                ui::Answer::Ok, _("Warning")) == ui::Answer::Ok;
}

// Goes through the stored lines and stops at the first one whose warning the user declines,
// leaving the dataset and the grid on that line. When no line is declined, the cursor ends on the
// first line.
void TfrmARInvoice::CheckStockAvailable() {
    // A line still being entered has to be posted before the walk moves the cursor. If the post is
    // refused, the check ends here and the user stays on that line.
    if (!dsARInvDet.guarded([this] {
            if (tblARInvDet.state() != DatasetState::Browse)
                tblARInvDet.post();
        }))
        return;
    for (tblARInvDet.first(); !tblARInvDet.eof(); tblARInvDet.next()) {
        const engine::Field& item = tblARInvDet.fieldByName("ItemID");
        if (item.isNull() ||
            stockWarningAccepted(item.asInteger(), tblARInvDet.fieldByName("Quantity").asFloat(), true))
            continue;
        DBGrid1->setFocus();
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->datasetModel().currentRow(), 0));
        return;
    }
    tblARInvDet.first();
}

// Applies one line's change to the header: new buckets, then new taxes, then the invoice amount.
// With an amount of 110 that includes taxes of 10, a line difference of 20 and new taxes of 12,
// the result is 110 + 20 - 10 + 12 = 132.
void TfrmARInvoice::moveHeader(const TaxableBuckets& buckets, double lineDifference) {
    // Copied before ShowShipToAndTaxes runs, because the taxes contained in the current
    // InvoiceAmount have to be taken off before the new ones are added.
    const InvoiceTaxAmounts old = taxes_;
    buckets.write(tblARInv);
    ShowShipToAndTaxes();
    const double amount = tblARInv.fieldByName("InvoiceAmount").asCurrency().toDouble();
    setInvoiceAmount(tblARInv, amount + lineDifference - old.total() + taxes_.total());
}

// Rebuilds the header from the totals of the invoice's lines instead of moving it by a difference.
// Returns false, with the message shown and the header untouched, when the lines need more taxes
// than the buckets can hold.
bool TfrmARInvoice::recomputeFromLines() {
    const auto totals = totalsOfLines(database(), tblARInv.fieldByName("ARInvoiceID").asInteger());
    if (!totals) {
        DBGrid1->setFocus();
        ui::dialogs().error(tooManyTaxesMessage());
        return false;
    }
    totals->buckets.write(tblARInv);
    ShowShipToAndTaxes();
    // An invoice without lines keeps its InvoiceAmount as it is, so an amount cleared by
    // afterDelete does not turn into 0.
    if (document.lineCount() > 0)
        setInvoiceAmount(tblARInv, totals->amount + taxes_.total());
    return true;
}

}  // namespace vorlix::receivables

namespace vorlix::receivables {

namespace {

// Both columns stand for the same ItemID, so picking, typing or deleting in either one acts on the
// item.
bool isItemColumn(const QString& field) {
    return field == "ItemNo" || field == "ItemDescription";
}

}  // namespace

// Gives 0 when there is no line at all. The state is tested as well because a first line still
// being inserted may already have an item while the dataset counts as empty.
qint64 TfrmARInvoice::lineItemId() {
    return tblARInvDet.isEmpty() && tblARInvDet.state() == DatasetState::Browse
               ? 0
               : tblARInvDet.fieldByName("ItemID").asInteger();
}

void TfrmARInvoice::btnItemsClick() {
    if (shell::shell().HasAccess("Items", _("Items")))
        ui::windowRegistry().openDocument("ItemsList", lineItemId());
}

void TfrmARInvoice::btnInventoryTotalsClick() {
    if (shell::shell().HasAccess("InvTotals", _("Inventory Totals")))
        ui::windowRegistry().openDocument("ItemTotals", lineItemId());
}

void TfrmARInvoice::btnSalesHistoryClick() {
    if (!shell::shell().HasAccess("SalesHistory", _("Sales History")))
        return;
    ui::WindowRegistry& registry = ui::windowRegistry();
    const QString name = "frmSalesHistoryFilter";
    // A window that is not registered and one that does not offer the preset interface both end up
    // as nullptr, so one message covers the two cases.
    auto* filter = dynamic_cast<ui::SalesHistoryPreset*>(
        registry.hasWindow(name) ? registry.findOrCreate(name) : nullptr);
    if (filter == nullptr) {
        ui::dialogs().error(_("The %1 window is not available.").arg(name));
        return;
    }
    filter->presetAndApply(tblARInv.fieldByName("CustomerID").asInteger(), lineItemId());
}

// The dataset is touched only after the pop-up is accepted, so cancelling neither adds a line nor
// starts an edit.
void TfrmARInvoice::editNotes(const QString& firstKey) {
    TfrmARInvoiceNotes& popup = TfrmARInvoiceNotes::instance();
    // Remembered before the pop-up runs, since it decides both the text shown and whether a new
    // line is appended afterwards.
    const bool noLine = tblARInvDet.isEmpty() && tblARInvDet.state() == DatasetState::Browse;
    popup.FormShow(noLine ? QString() : tblARInvDet.fieldByName("Notes").asString(), firstKey);
    ui::placeUnder(popup, ui::currentCellRect(*DBGrid1));
    if (ui::dialogs().runModal(popup) != QDialog::Accepted)
        return;
    dsARInvDet.guarded([&] {
        if (noLine)
            tblARInvDet.append();
        else if (tblARInvDet.state() == DatasetState::Browse)
            tblARInvDet.edit();
        tblARInvDet.fieldByName("Notes").setValue(popup.notes());
    });
}

// Serves the cell's button and typed keys alike; firstKey is handed on to the notes pop-up or the
// item picker. Other columns are ignored.
void TfrmARInvoice::DBGrid1EditButtonClick(const QString& firstKey) {
    const QString field = lineGrid().currentField();
    if (field == "Notes") {
        editNotes(firstKey);
        return;
    }
    if (!isItemColumn(field))
        return;
    ui::PickRequest request;
    request.kind = "Item";
    request.caption = _("Item");
    request.currentId = tblARInvDet.isEmpty() ? QVariant() : tblARInvDet.fieldByName("ItemID").value();
    request.firstKey = firstKey;
    request.order = field == "ItemNo" ? "ItemNo" : "ItemDescription1";
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(*DBGrid1));
    // Nothing chosen leaves the line as it was, without starting an edit.
    if (!chosen)
        return;
    dsARInvDet.guarded([&] {
        // The item needs a line in edit or insert state: an empty grid gets a new line, a browsed
        // line is opened for editing, and a line already being changed is used as it is.
        if (tblARInvDet.isEmpty() && tblARInvDet.state() == DatasetState::Browse)
            tblARInvDet.append();
        else if (tblARInvDet.state() == DatasetState::Browse)
            tblARInvDet.edit();
        tblARInvDet.fieldByName("ItemID").setValue(*chosen);
    });
}

// True means the key was answered with an explanation and must go no further; false leaves it to
// the caller.
bool TfrmARInvoice::readOnlyCellKey(const QString& field) {
    if (field == "UnitPrice")
        ui::dialogs().information(
            _("Adjusted Price is read-only...") + "\n\n" +
            _("The adjusted price is calculated based on the unit price and any discount."));
    else if (field == "TaxCodes")
        ui::dialogs().information(_("Tax is read-only...") + "\n\n" +
                                  _("The tax codes show what taxes would be applied to this item") + "\n" +
                                  _("if the customer is taxable for these."));
    else if (field == "ExtAmount")
        ui::dialogs().information(
            _("Amount is read-only...") + "\n\n" +
            _("The extended amount is calculated based on the quantity, unit price and any discount."));
    else
        return false;
    return true;
}

QString TfrmARInvoice::notesHint(const QPoint& at) {
    const QModelIndex index = DBGrid1->indexAt(at);
    // Limited to browsing because the hint may belong to another row than the current one, and
    // reading it must not disturb a line being edited.
    if (!index.isValid() || DBGrid1->columns()[size_t(index.column())].fieldName != "Notes" ||
        tblARInvDet.state() != DatasetState::Browse)
        return {};
    QString notes;
    tblARInvDet.visitRow(index.row(), [&] { notes = tblARInvDet.fieldByName("Notes").asString(); });
    return notes;
}

// Returns true when the key has been dealt with. The order matters: navigation keys come before
// Delete, and only keys that type a character reach the picker, the notes and the read-only
// messages.
bool TfrmARInvoice::gridKey(QKeyEvent* event) {
    const QString field = lineGrid().currentField();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (enter && control && (isItemColumn(field) || field == "Notes"))
        return true;  // swallowed
    if (lineGrid().navigationKey(event))
        return true;
    if (event->key() == Qt::Key_Delete && (isItemColumn(field) || field == "Notes")) {
        // Delete empties the whole cell at once. On either item column it clears ItemID, so the
        // line cannot be posted until an item is chosen again.
        dsARInvDet.guarded([&] {
            if (tblARInvDet.state() == DatasetState::Browse)
                tblARInvDet.edit();
            tblARInvDet.fieldByName(field == "Notes" ? "Notes" : "ItemID").clear();
        });
        return true;
    }
    if (!ledger::typesCharacter(event))
        return false;
    if (isItemColumn(field) || field == "Notes") {
        // The typed character is passed along so that it is not lost when the pop-up opens.
        DBGrid1EditButtonClick(event->text());
        return true;
    }
    return readOnlyCellKey(field);
}

}  // namespace vorlix::receivables
