// The invoice lines of the AP payment window: see APChequeForm.h. Lines are
// stored as they are entered; the payment's ChequeAmount follows them.
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/common/PaymentLinesPanel.h"
#include "payables/payments/APChequeForm.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/EditError.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::payables {

using engine::Currency;
using engine::DatasetState;

namespace {

// Handles the invoice lines of a payment, from choosing an invoice to keeping the payment's total.
// Choosing an invoice checks it for duplicates and proposes an amount; posting the line validates
// it, gives it a Seq and adjusts ChequeAmount by the difference. The events pass state through
// oldPaymentAmount_ and deletedSeq_, which are captured before a change and used after it. The
// buttons, the keyboard and AutoCreate go through the same table events, so the total and the line
// index follow whichever way a line is changed.
constexpr const char* kLineMoneyFormat = "#,###,##0.00#;(#,###,##0.00#)";

// Lets an empty amount count as 0 in the sums, such as ChequeAmount before the first line.
Currency amountOf(const engine::Field& f) {
    return f.isNull() ? Currency() : f.asCurrency();
}

QString lineError(const QString& first) {
    return first + "\n" + _("Make changes or press Esc to undo");
}

}  // namespace

void TfrmAPCheque::setUpLineTable() {
    tblAPInv.name = "tblAPInv";
    tblAPInv.open();
    tblAPInvChq.name = "tblAPInvChq";
    // Index order is by payment and then Seq, which is what lets startEdit() set a range on
    // ChequeID alone.
    tblAPInvChq.setIndexName("ChequeIDSeq");
    // The name serves both as the new field in the lines and as the field read from tblAPInv,
    // matched on APInvoiceID.
    auto lookup = [&](const char* name, engine::FieldType type, int size = 0) {
        tblAPInvChq.addLookupField({name, type, size}, {"APInvoiceID"}, tblAPInv, {"APInvoiceID"}, name);
    };
    lookup("InvoiceNo", engine::FieldType::String, 10);
    lookup("InvoiceDate", engine::FieldType::Date);
    lookup("DueDate", engine::FieldType::Date);
    lookup("InvoiceAmount", engine::FieldType::Currency);
    lookup("Owing", engine::FieldType::Currency);
    lookup("DiscountAmount", engine::FieldType::Currency);
    lookup("DiscountDate", engine::FieldType::Date);
    lookup("DiscountTaken", engine::FieldType::Boolean);
    shell::installEditError(tblAPInvChq);
    tblAPInvChq.open();
    for (const char* field : {"InvoiceAmount", "Owing", "DiscountAmount", "PaymentAmount"})
        tblAPInvChq.fieldByName(field).displayFormat = kLineMoneyFormat;
    tblAPInvChq.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("ChequeID").setValue(document.id());
    };
    tblAPInvChq.beforeInsert = [this](engine::Dataset& d) { beforeLineChange(d, true); };
    tblAPInvChq.beforeEdit = [this](engine::Dataset& d) { beforeLineChange(d, false); };
    tblAPInvChq.beforeDelete = [this](engine::Dataset& d) {
        beforeLineChange(d, false);
        // Kept because the row is gone when afterDelete runs, and lineAfterDelete() needs its Seq
        // to take it out of the index. beforeLineChange() has just kept its amount in the same
        // way.
        deletedSeq_ = int(d.fieldByName("Seq").asInteger());
    };
    tblAPInvChq.beforePost = [this](engine::Dataset& d) { lineBeforePost(d); };
    tblAPInvChq.afterPost = [this](engine::Dataset& d) { lineAfterPost(d); };
    tblAPInvChq.afterDelete = [this](engine::Dataset&) { lineAfterDelete(); };
    // The line's own Seq goes to the index along with the invoice, so the line can be told from
    // the others. An empty invoice passes here and is refused when the line is posted.
    tblAPInvChq.fieldByName("APInvoiceID").onValidate = [this](engine::Field& f) {
        if (f.isNull())
            return;
        const bool known = tblAPInv.locate({"APInvoiceID"}, {f.asInteger()});
        if (const auto refusal =
                lineIndex.duplicateRefusal(f.asInteger(), int(tblAPInvChq.fieldByName("Seq").asInteger()),
                                           known ? tblAPInv.fieldByName("InvoiceNo").asString() : QString()))
            throw std::runtime_error(refusal->toStdString());
    };
    // Runs after the new invoice is accepted, so the lookup fields read below are that invoice's.
    // The proposal replaces whatever payment amount the line had; clearing the invoice leaves the
    // amount alone.
    tblAPInvChq.fieldByName("APInvoiceID").onChange = [this](engine::Field& f) {
        if (f.isNull())
            return;
        const engine::Dataset& line = tblAPInvChq;
        const LineInvoice invoice{
            amountOf(line.fieldByName("Owing")), amountOf(line.fieldByName("DiscountAmount")),
            line.fieldByName("DiscountDate").asDate(), line.fieldByName("DiscountTaken").asBoolean()};
        tblAPInvChq.fieldByName("PaymentAmount")
            .setValue(
                QVariant::fromValue(proposedAmount(invoice, tblAPCheq.fieldByName("ChequeDate").asDate())));
    };
    dsAPInvChq.setDataset(&tblAPInvChq);
}

QWidget* TfrmAPCheque::buildLines() {
    auto* panel = new QWidget(this);
    DBGrid1 = ledger::makeLinesGrid(*panel, dsAPInvChq, *this);
    const auto col = ledger::linesColumn;
    DBGrid1->setColumns({col("InvoiceNo", _("Invoice no."), 82), col("InvoiceDate", _("Date"), 78),
                         col("DueDate", _("Due"), 78), col("InvoiceAmount", _("Amount"), 82),
                         col("Owing", _("Owing"), 82), col("DiscountAmount", _("Discount"), 82),
                         col("PaymentAmount", _("Payment"), 82)});
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1EditButtonClick(); });

    auto button = [&](const char* name, const QString& hint, void (TfrmAPCheque::*slot)()) {
        auto* b = new QPushButton(hint, panel);
        b->setObjectName(name);
        b->setToolTip(hint);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    // btnNewClick is inherited from the payment window, and its member pointer converts to this
    // class's type when passed as the slot.
    btnNew = button("btnNew", _("New line"), &TfrmAPCheque::btnNewClick);
    btnDelete = button("btnDelete", _("Delete line"), &TfrmAPCheque::btnDeleteClick);
    btnInvoice = button("btnInvoice", _("Show Invoice"), &TfrmAPCheque::popInvoiceClick);

    popup = new QMenu(this);
    // The returned menu item is kept because its tick decides, in DBGrid1EditButtonClick(), which
    // invoices the picker offers.
    popOutstanding = ledger::addLinesMenuHead(
        *popup, *this, [this] { btnNewClick(); }, [this] { btnDeleteClick(); },
        [this] { popAutoCreateClick(); });
    // Posted is read from the row when the menu calls this, so the answer follows the payment
    // being shown, not the one shown when the menu was built.
    ledger::finishLinesMenu(
        *popup, *DBGrid1, *this, [this] { popInvoiceClick(); },
        [this] { return tblAPCheq.fieldByName("Posted").asBoolean(); });

    ledger::layOutLines(*panel, *DBGrid1, {btnNew, btnDelete, btnInvoice});
    return panel;
}

// Reads the stored lines through its own query, so the grid's current line does not move.
void TfrmAPCheque::readLineIndex() {
    engine::Query q(tblAPCheq.database());
    q.sql = {"SELECT APInvoiceID, Seq FROM APInvChq", "WHERE ChequeID = :ChequeID", "ORDER BY Seq"};
    q.setParam("ChequeID", document.id());
    q.open();
    lineIndex.clear();
    int last = 0;
    for (q.first(); !q.eof(); q.next()) {
        lineIndex.add(q.field(0).asInteger(), int(q.field(1).asInteger()));
        last = qMax(last, int(q.field(1).asInteger()));
    }
    document.setNextSeq(last + 1);
}

void TfrmAPCheque::beforeLineChange(engine::Dataset& line, bool inserting) {
    // The header goes into edit first. Its beforeEdit refuses a posted payment by throwing, which
    // stops the line change before a snapshot is taken, and ChequeAmount can then be written when
    // the line is stored.
    if (tblAPCheq.state() == DatasetState::Browse)
        tblAPCheq.edit();
    // Taken before the line changes, since dropWork() puts the lines back from it.
    document.takeSnapshot();
    // A line being edited keeps the amount captured when its edit began.
    if (line.state() == DatasetState::Browse)
        oldPaymentAmount_ = inserting ? Currency() : amountOf(line.fieldByName("PaymentAmount"));
}

// Throwing keeps the line unposted, with the focus on the column to correct, so neither the total
// nor the index has been touched.
void TfrmAPCheque::lineBeforePost(engine::Dataset& line) {
    if (line.fieldByName("APInvoiceID").isNull()) {
        focusColumn("InvoiceNo");
        throw std::runtime_error(lineError(_("'Invoice'") + _(" must be entered...")).toStdString());
    }
    const LineInvoice invoice{amountOf(line.fieldByName("Owing")),
                              amountOf(line.fieldByName("DiscountAmount")),
                              line.fieldByName("DiscountDate").asDate()};
    const Currency due = amountDue(invoice, tblAPCheq.fieldByName("ChequeDate").asDate());
    if (const auto refusal = paymentAmountRefusal(amountOf(line.fieldByName("PaymentAmount")), due)) {
        focusColumn("PaymentAmount");
        throw std::runtime_error(refusal->toStdString());
    }
    // Numbered last, so a refused line uses up no Seq. An edited line keeps the number it has.
    if (line.fieldByName("Seq").isNull())
        line.fieldByName("Seq").setValue(document.takeSeq());
}

void TfrmAPCheque::lineAfterPost(engine::Dataset& line) {
    tblAPInvChq.flushBuffers();
    // Only the difference goes into the total: with 500 in all and a line changed from 100 to 150,
    // 500 - 100 + 150 = 550. For a new line the old amount is 0.
    setChequeAmount(amountOf(tblAPCheq.fieldByName("ChequeAmount")) - oldPaymentAmount_ +
                    amountOf(line.fieldByName("PaymentAmount")));
    oldPaymentAmount_ = Currency();
    const int seq = int(line.fieldByName("Seq").asInteger());
    // Taken out and added again because an edit may have put another invoice under the same Seq.
    lineIndex.remove(seq);
    lineIndex.add(line.fieldByName("APInvoiceID").asInteger(), seq);
}

void TfrmAPCheque::lineAfterDelete() {
    tblAPInvChq.flushBuffers();
    lineIndex.remove(deletedSeq_);
    // With the last line gone the amount becomes empty, not 0. Otherwise the deleted amount is
    // taken off: 550 less a line of 150 leaves 400.
    if (document.lineCount() == 0)
        setChequeAmount(std::nullopt);
    else
        setChequeAmount(amountOf(tblAPCheq.fieldByName("ChequeAmount")) - oldPaymentAmount_);
    oldPaymentAmount_ = Currency();
}

// No amount is stored as null. The header must be in edit, which beforeLineChange() has seen to by
// the time a line is posted or deleted.
void TfrmAPCheque::setChequeAmount(std::optional<Currency> amount) {
    tblAPCheq.fieldByName("ChequeAmount").setValue(amount ? QVariant::fromValue(*amount) : QVariant());
}

QString TfrmAPCheque::currentField() const {
    return ledger::currentLinesField(*DBGrid1);
}

void TfrmAPCheque::focusColumn(const QString& field) {
    ledger::focusLinesColumn(*DBGrid1, field);
}

void TfrmAPCheque::btnDeleteClick() {
    DBGrid1->setFocus();
    // The first line of a payment may still be unposted, so the table can be empty while there is
    // a line to drop.
    if (tblAPInvChq.isEmpty() && tblAPInvChq.state() != DatasetState::Insert)
        return;
    dsAPInvChq.guarded([this] {
        // A new line was not yet added to the total or the index, so cancelling it is enough.
        // Deleting a stored one runs the delete events, which correct both.
        if (tblAPInvChq.state() == DatasetState::Insert)
            tblAPInvChq.cancel();
        else
            tblAPInvChq.deleteRecord();
    });
}

void TfrmAPCheque::DBGrid1EditButtonClick(const QString& firstKey) {
    const QVariant vendorId = tblAPCheq.fieldByName("VendorID").value();
    if (currentField() != "InvoiceNo" || vendorId.isNull())
        return;
    // Without a row there is no invoice to read, so the picker starts with no current choice.
    const bool hasLine = !tblAPInvChq.isEmpty() || tblAPInvChq.state() == DatasetState::Insert;
    const QVariant invoiceId = hasLine ? tblAPInvChq.fieldByName("APInvoiceID").value() : QVariant();
    ui::PickRequest request;
    request.kind = "APPaymentInv";
    request.caption = _("Invoice");
    request.currentId = invoiceId;
    request.firstKey = firstKey;
    request.baseFilter = ledger::invoicesToPayFilter("VendorID", vendorId.toLongLong(), "APInvoiceID",
                                                     invoiceId, popOutstanding->isChecked());
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(*DBGrid1));
    if (!chosen || chosen->isNull())
        return;
    if (dsAPInvChq.guarded([&] {
            // An empty grid gets a new line and a stored line goes into edit; a line already in
            // insert or edit is used as it is. If the invoice is refused as a duplicate, guarded()
            // answers false and the focus does not move on.
            if (tblAPInvChq.isEmpty() && tblAPInvChq.state() == DatasetState::Browse)
                tblAPInvChq.append();
            else if (tblAPInvChq.state() == DatasetState::Browse)
                tblAPInvChq.edit();
            tblAPInvChq.fieldByName("APInvoiceID").setValue(*chosen);
        }))
        focusColumn("PaymentAmount");
}

void TfrmAPCheque::popAutoCreateClick() {
    if (tblAPCheq.fieldByName("VendorID").isNull()) {
        editVendorName->setFocus();
        ui::dialogs().error(_("Cannot AutoCreate unless vendor is selected"));
        return;
    }
    try {
        autoCreateLines();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    // Runs after a failure too, since lines created before it stay stored and should be shown from
    // the top.
    dsAPInvChq.guarded([this] { tblAPInvChq.first(); });
}

bool TfrmAPCheque::autoCreateLines() {
    engine::Query q(tblAPCheq.database());
    // Unposted invoices are read as well, so the loop can name those it leaves out. Owing <> 0
    // also brings in invoices with a negative balance.
    q.sql = {"SELECT APInvoiceID, InvoiceNo, Posted", "FROM APInv", "WHERE VendorID = :VendorID",
             "AND Owing <> 0", "ORDER BY InvoiceNo"};
    q.setParam("VendorID", tblAPCheq.fieldByName("VendorID").value());
    q.open();
    if (q.isEmpty()) {
        ui::dialogs().information(_("There are no outstanding invoices for ") + "'" + editVendorName->text() +
                                  "'" + ".");
        return false;
    }
    if (document.lineCount() > 0) {
        if (ui::dialogs().okCancel(_("AutoCreate will replace previous invoice payment lines.")) !=
            ui::Answer::Ok)
            return false;
        // A half-entered line is dropped first, so that moving to the first line does not try to
        // post it.
        if (tblAPInvChq.state() != DatasetState::Browse)
            tblAPInvChq.cancel();
        tblAPInvChq.first();
        // Deleting line by line runs the delete events, which bring ChequeAmount down to empty and
        // clear the index. Otherwise the old invoices would be refused as duplicates below.
        while (!tblAPInvChq.isEmpty())
            tblAPInvChq.deleteRecord();
    }
    ui::WaitCursor wait;
    for (q.first(); !q.eof(); q.next()) {
        if (!q.field(2).asBoolean()) {
            ui::dialogs().information(_("Invoice no. ") + "'" + q.field(1).asString() + "'" +
                                      _(" was not included because it has not been posted yet."));
            continue;
        }
        // Setting the invoice proposes the amount, and post() adds it to the total: proposals of
        // 98 and 50 take ChequeAmount from empty to 98 and then 148.
        tblAPInvChq.append();
        try {
            tblAPInvChq.fieldByName("APInvoiceID").setValue(q.field(0).value());
            tblAPInvChq.post();
        } catch (...) {
            // Drops the unfinished line, then passes the error to popAutoCreateClick() to be
            // shown. Lines posted earlier in the loop remain.
            tblAPInvChq.cancel();
            throw;
        }
    }
    return true;
}

void TfrmAPCheque::popInvoiceClick() {
    if (tblAPInvChq.isEmpty() || tblAPInvChq.fieldByName("APInvoiceID").isNull())
        return;
    ui::windowRegistry().openDocument("APInvoice", tblAPInvChq.fieldByName("APInvoiceID").asInteger());
}

// Answers true when the key has been dealt with here. The order of the tests matters, because a
// key can satisfy more than one of them.
bool TfrmAPCheque::gridKey(QKeyEvent* event) {
    const QString field = currentField();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Characters up to 27, among them Tab, Enter and Esc, do not count as typing, nor does a key
    // held with Ctrl.
    const bool printable = !event->text().isEmpty() && event->text().at(0).unicode() > 27 &&
                           !(event->modifiers() & Qt::ControlModifier);
    if (field == "InvoiceNo" && enter && (event->modifiers() & Qt::ControlModifier))
        return true;
    if (enter) {
        if (field != "PaymentAmount") {
            focusColumn("PaymentAmount");
            return true;
        }
        // If the editor does not accept the typed amount, the key is used up and the user stays in
        // the cell.
        if (!DBGrid1->commitEditor())
            return true;
        if (dsAPInvChq.guarded([this] {
                // Enter on the payment amount stores the line and moves down, adding a new line
                // after the last one. If posting is refused, guarded() answers false and the focus
                // stays where lineBeforePost() put it.
                if (tblAPInvChq.state() != DatasetState::Browse)
                    tblAPInvChq.post();
                tblAPInvChq.next();
                if (tblAPInvChq.eof())
                    tblAPInvChq.append();
            }))
            focusColumn("InvoiceNo");
        return true;
    }
    if (event->key() == Qt::Key_PageDown) {
        btnNewClick();
        return true;
    }
    // Going back from the first cell leads to the Void box in the header; a row of -1, for no
    // current line, counts as the first.
    if (event->key() == Qt::Key_Backtab && field == "InvoiceNo" &&
        DBGrid1->datasetModel().currentRow() <= 0) {
        chkVoid->setFocus();
        return true;
    }
    // Tested before typing, because Delete can carry character 127 as its text, which passes as
    // printable and would open the picker.
    if (field == "InvoiceNo" && event->key() == Qt::Key_Delete) {
        try {
            if (tblAPInvChq.state() == DatasetState::Insert)
                tblAPInvChq.cancel();
            else if (!tblAPInvChq.isEmpty())
                tblAPInvChq.deleteRecord();
        } catch (const std::exception&) {
            // a delete the user started from the key is dropped quietly
        }
        return true;
    }
    if (field == "InvoiceNo" && printable) {
        DBGrid1EditButtonClick(event->text());
        return true;
    }
    return printable && ledger::explainReadOnlyLineCell(field);
}

}  // namespace vorlix::payables
