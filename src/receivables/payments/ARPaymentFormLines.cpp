// The lines' part of the AR payment entry window: see ARPaymentForm.h. The
// line rules themselves are in ARPaymentLines; here are the grid, its menu,
// its keys and the pickers of its cells.
#include "engine/Field.h"
#include "ledger/common/PaymentEntry.h"
#include "ledger/common/PaymentLinesPanel.h"
#include "receivables/payments/ARPaymentForm.h"
#include "shell/Globals.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::receivables {

using engine::DatasetState;

namespace {

// Builds the grid of payment lines with its buttons and menu and decides what clicks and keys do
// there. Clicks and typed keys in the invoice and account columns lead to DBGrid1EditButtonClick,
// which opens the picker for the current column; the menu's pay and write-off actions go through
// editLine to the line rules. gridKey is the entry for keys and hands Enter to gridEnter and
// Delete to gridDelete. Picked values and menu actions are applied inside dsARInvPmt.guarded,
// whose result tells whether the focus may move on.
const QStringList kAccountColumns{"WriteOffGLAccount", "SubAccount1", "SubAccount2", "SubAccount3",
                                  "AccountNamewSubs"};

}  // namespace

QWidget* TfrmARPayment::buildLines() {
    auto* panel = new QWidget(this);
    DBGrid1 = ledger::makeLinesGrid(*panel, dsARInvPmt, *this);
    const auto col = ledger::linesColumn;
    // The write-off account column keeps its Spanish title in every language.
    DBGrid1->setColumns({col("InvoiceNo", _("Invoice no."), 72), col("InvoiceDate", _("Date"), 78),
                         col("Owing", _("Owing"), 76), col("PaymentAmount", _("Payment"), 76),
                         col("DiscTakenAmount", _("Discount"), 64), col("WriteOffAmount", _("Write-Off"), 64),
                         col("WriteOffGLAccount", "Cuenta GL C.", 76), col("SubAccount1", _("Sub1"), 40),
                         col("SubAccount2", _("Sub2"), 40), col("SubAccount3", _("Sub3"), 40),
                         col("AccountNamewSubs", _("Name"), 150)});
    // A click in a picker column acts as its button; a double click elsewhere chooses the invoice.
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] {
        // The picker columns need one click; the double-click handler leaves them out, or the
        // picker would open twice.
        if (currentField() == "InvoiceNo" || kAccountColumns.contains(currentField()))
            DBGrid1EditButtonClick();
    });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        // pickInvoice does not test for a posted payment itself, so this caller does; the other
        // way in, DBGrid1EditButtonClick, has its own test.
        if (currentField() != "InvoiceNo" && !kAccountColumns.contains(currentField()) &&
            !payment.tblARPmt.fieldByName("Posted").asBoolean())
            ui::guarded([this] { pickInvoice({}); });
    });

    auto button = [&](const char* name, const QString& text, void (TfrmARPayment::*slot)()) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    btnNew = button("btnNew", _("New line"), &TfrmARPayment::btnNewClick);
    btnDelete = button("btnDelete", _("Delete line"), &TfrmARPayment::btnDeleteClick);
    btnInvoice = button("btnInvoice", _("Show Invoice"), &TfrmARPayment::popInvoiceClick);
    buildLinesMenu();

    ledger::layOutLines(*panel, *DBGrid1, {btnNew, btnDelete, btnInvoice});
    return panel;
}

void TfrmARPayment::buildLinesMenu() {
    popup = new QMenu(this);
    popOutstanding = ledger::addLinesMenuHead(
        *popup, *this, [this] { btnNewClick(); }, [this] { btnDeleteClick(); },
        [this] { popAutoCreateClick(); });
    // The actions keep a reference to payment.lines, not to this local name; it is a member of the
    // window, which also owns the menu, so it lasts as long as the actions can run.
    ARPaymentLines& lines = payment.lines;
    popup->addAction(_("Pay + no discount"), this,
                     [this, &lines] { editLine([&] { lines.payNoDiscount(); }); });
    popup->addAction(_("Pay + take discount"), this,
                     [this, &lines] { editLine([&] { lines.payTakeDiscount(); }); });
    popup->addAction(_("Pay + discount if eligible"), this,
                     [this, &lines] { editLine([&] { lines.payIfEligible(); }); });
    popup->addAction(_("Write-off"), this, [this, &lines] { editLine([&] { lines.writeOff(); }); });
    popup->addSeparator();
    // Posted is passed as a question rather than a value, because the menu is built once, before a
    // payment is loaded.
    ledger::finishLinesMenu(
        *popup, *DBGrid1, *this, [this] { popInvoiceClick(); },
        [this] { return payment.tblARPmt.fieldByName("Posted").asBoolean(); });
}

void TfrmARPayment::editLine(const std::function<void()>& change) {
    // The typed text goes into the line before the change works on its amounts; a text that is
    // refused stops the change.
    if (!DBGrid1->commitEditor())
        return;
    dsARInvPmt.guarded(change);
}

QString TfrmARPayment::currentField() const {
    return ledger::currentLinesField(*DBGrid1);
}

void TfrmARPayment::focusColumn(const QString& field) {
    ledger::focusLinesColumn(*DBGrid1, field);
}

void TfrmARPayment::btnDeleteClick() {
    DBGrid1->setFocus();
    engine::Table& line = payment.lines.tblARInvPmt;
    // A new line not yet stored can be there while the table is empty, and it still has to be
    // removable.
    if (line.isEmpty() && line.state() != DatasetState::Insert)
        return;
    try {
        // A line in Insert has no stored record, so it is dropped by cancelling instead of
        // deleting.
        if (line.state() == DatasetState::Insert)
            line.cancel();
        else
            line.deleteRecord();
    } catch (const std::exception&) {
        // a line that cannot be deleted stays, without a message
    }
}

void TfrmARPayment::DBGrid1EditButtonClick(const QString& firstKey) {
    const QString field = currentField();
    if (payment.tblARPmt.fieldByName("Posted").asBoolean())
        return;
    ui::guarded([&] {
        if (field == "InvoiceNo")
            pickInvoice(firstKey);
        else if (kAccountColumns.contains(field))
            pickAccount(field, firstKey);
    });
}

void TfrmARPayment::pickInvoice(const QString& firstKey) {
    const QVariant customerId = payment.tblARPmt.fieldByName("CustomerID").value();
    if (customerId.isNull())
        return;
    engine::Table& line = payment.lines.tblARInvPmt;
    // The current line's invoice is both preselected and given to the filter, next to the menu's
    // outstanding mark; a grid without a line gives null.
    const QVariant invoiceId =
        payment.lines.hasCurrentLine() ? line.fieldByName("ARInvoiceID").value() : QVariant();
    ui::PickRequest request;
    request.kind = "ARPaymentInv";
    request.caption = _("Invoice");
    request.currentId = invoiceId;
    request.firstKey = firstKey;
    request.baseFilter = ledger::invoicesToPayFilter("CustomerID", customerId.toLongLong(), "ARInvoiceID",
                                                     invoiceId, popOutstanding->isChecked());
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(*DBGrid1));
    if (!chosen || chosen->isNull())
        return;
    if (dsARInvPmt.guarded([&] {
            if (line.state() == DatasetState::Browse)
                line.isEmpty() ? line.append() : line.edit();
            line.fieldByName("ARInvoiceID").setValue(*chosen);
        }))
        focusColumn("PaymentAmount");
}

void TfrmARPayment::pickAccount(const QString& field, const QString& firstKey) {
    engine::Table& line = payment.lines.tblARInvPmt;
    ui::PickRequest request;
    request.firstKey = firstKey;
    QString idField = "WriteOffGLAccountID";
    // The column's last digit names both table and field: SubAccount2 gives 2, so the picker reads
    // GLAcSub2 and the choice goes to WriteOffSubAccount2ID.
    if (field.startsWith("SubAccount")) {
        const QString n = field.right(1);
        request.kind = "GLSubAccount";  // captioned "GL Subaccount n" by the picker
        request.table = "GLAcSub" + n;
        idField = "WriteOffSubAccount" + n + "ID";
    } else {
        request.kind = "GLAccount";
        request.order = field == "AccountNamewSubs" ? "AccountName1" : "GLAccount";
    }
    request.currentId = payment.lines.hasCurrentLine() ? line.fieldByName(idField).value() : QVariant();
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(*DBGrid1));
    // Only a cancelled picker stops here; unlike in pickInvoice, a null choice is passed on to the
    // field.
    if (!chosen)
        return;
    dsARInvPmt.guarded([&] {
        if (line.state() == DatasetState::Browse)
            line.isEmpty() ? line.append() : line.edit();
        line.fieldByName(idField).setValue(*chosen);
    });
}

void TfrmARPayment::popAutoCreateClick() {
    if (payment.tblARPmt.fieldByName("CustomerID").isNull()) {
        editCustomerName->setFocus();
        ui::dialogs().error(_("Cannot AutoCreate unless customer is selected"));
        return;
    }
    // The two steps are guarded apart, so the grid goes to its first line even when autoCreate
    // stops with an error.
    dsARInvPmt.guarded([this] { payment.lines.autoCreate(editCustomerName->text()); });
    dsARInvPmt.guarded([this] { payment.lines.tblARInvPmt.first(); });
}

void TfrmARPayment::popInvoiceClick() {
    engine::Table& line = payment.lines.tblARInvPmt;
    if (!payment.lines.hasCurrentLine() || line.fieldByName("ARInvoiceID").isNull())
        return;
    const qint64 invoiceId = line.fieldByName("ARInvoiceID").asInteger();
    ui::guarded([invoiceId] { ui::windowRegistry().openDocument("ARInvoice", invoiceId); });
}

bool TfrmARPayment::gridEnter() {
    const QString field = currentField();
    engine::Table& line = payment.lines.tblARInvPmt;
    // Enter in the first three columns goes straight to the payment, past the date and the amount
    // owing.
    if (field == "InvoiceNo" || field == "InvoiceDate" || field == "Owing") {
        focusColumn("PaymentAmount");
        return true;
    }
    // Both the amount and the account must be empty; then Enter skips the subaccounts and the name
    // and goes to the next line.
    const bool nothingWrittenOff =
        !payment.lines.hasCurrentLine() ||
        (line.fieldByName("WriteOffAmount").isNull() && line.fieldByName("WriteOffGLAccountID").isNull());
    const int column = DBGrid1->currentIndex().column();
    if ((field == "WriteOffGLAccount" && nothingWrittenOff) || column == DBGrid1->columnCount() - 1) {
        if (!DBGrid1->commitEditor())
            return true;
        if (dsARInvPmt.guarded([&] {
                if (line.state() != DatasetState::Browse)
                    line.post();
                line.next();
                if (line.eof())
                    line.append();
            }))
            focusColumn("InvoiceNo");
        return true;
    }
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->currentIndex().row(), column + 1));
    return true;
}

bool TfrmARPayment::gridDelete(const QString& field) {
    engine::Table& line = payment.lines.tblARInvPmt;
    if (field == "InvoiceNo") {
        btnDeleteClick();
        return true;
    }
    // False leaves the key to the grid, as in the amount columns.
    if (!kAccountColumns.contains(field) || !payment.lines.hasCurrentLine())
        return false;
    // The ids are cleared, not the shown texts. WriteOffGLAccount clears one id, SubAccount3
    // clears WriteOffSubAccount3ID alone, and AccountNamewSubs clears four: the account and its
    // three subaccounts.
    QStringList cleared;
    if (field == "WriteOffGLAccount" || field == "AccountNamewSubs")
        cleared << "WriteOffGLAccountID";
    if (field.startsWith("SubAccount"))
        cleared << "WriteOffSubAccount" + field.right(1) + "ID";
    if (field == "AccountNamewSubs")
        cleared << "WriteOffSubAccount1ID"
                << "WriteOffSubAccount2ID"
                << "WriteOffSubAccount3ID";
    dsARInvPmt.guarded([&] {
        if (line.state() == DatasetState::Browse)
            line.edit();
        for (const QString& f : cleared)
            line.fieldByName(f).clear();
    });
    return true;
}

bool TfrmARPayment::gridKey(QKeyEvent* event) {
    const QString field = currentField();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool printable = !event->text().isEmpty() && event->text().at(0).unicode() > 27 && !control;
    const bool pickerColumn = field == "InvoiceNo" || kAccountColumns.contains(field);
    // A posted payment says why nothing typed is taken.
    if (payment.tblARPmt.fieldByName("Posted").asBoolean() && (printable || event->key() == Qt::Key_Delete)) {
        editLine([this] { payment.lines.tblARInvPmt.edit(); });
        return true;
    }
    if (enter && control)
        return pickerColumn;
    if (enter)
        return gridEnter();
    if (event->key() == Qt::Key_PageDown) {
        btnNewClick();
        return true;
    }
    // Shift+Tab from the first cell goes back to the year, the last field of the header's tab
    // order; a grid without rows counts as being in its first row.
    if (event->key() == Qt::Key_Backtab && field == "InvoiceNo" &&
        DBGrid1->datasetModel().currentRow() <= 0) {
        editGLYear->setFocus();
        return true;
    }
    // Has to come before the test for printable keys: Delete can carry character 127, which is
    // above 27 and would open the picker.
    if (event->key() == Qt::Key_Delete)
        return gridDelete(field);
    if (pickerColumn && printable) {
        // The typed character is not lost: it becomes the picker's first key.
        DBGrid1EditButtonClick(event->text());
        return true;
    }
    // Text typed in a read-only cell is explained and swallowed; false lets the grid start editing
    // the cell with the key.
    return printable && ledger::explainReadOnlyLineCell(field);
}

}  // namespace vorlix::receivables
