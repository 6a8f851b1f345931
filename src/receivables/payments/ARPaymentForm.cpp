// The AR payment entry window: see ARPaymentForm.h. The lines' part is in ARPaymentFormLines.cpp.
#include "receivables/payments/ARPaymentForm.h"

#include "engine/Field.h"
#include "ledger/common/PaymentHeader.h"
#include "receivables/PaidBy.h"
#include "shell/ShellContext.h"
#include "shell/services/DateEdit.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace vorlix::receivables {

using engine::DatasetState;

namespace {

// Puts one payment on screen and turns what the user does into changes of the payment object.
// FormCreate attaches the two data sources first, because the header and the grid are built on
// them. Starting a payment and changing its customer or way of paying run inside dsARPmt.guarded,
// whose result tells whether they went through, and then call dsARPmtDataChange, which fills the
// caption, the customer's texts and the paid-by list from the row. saveWork and dropWork carry out
// OK and Cancel, with false meaning that the work is still open.
constexpr int kHelpContext = 230;

// Takes a key as typed text when its first character is above 27, which leaves out Backspace (8),
// Tab (9), Enter (13) and Esc (27) but keeps the space (32); Ctrl combinations do not count.
bool printable(const QKeyEvent* event) {
    return !event->text().isEmpty() && event->text().at(0).unicode() > 27 &&
           !(event->modifiers() & Qt::ControlModifier);
}

}  // namespace

TfrmARPayment::TfrmARPayment()
    : ledger::PaymentWindow("frmARPayment", "CustomerID", "frmARPayments"),
      payment(shell::shell().database()) {
    FormCreate();
    // Listed only once the controls exist, so whoever finds the window in the registry finds it
    // complete.
    ui::windowRegistry().add(this);
}

TfrmARPayment::~TfrmARPayment() {
    // The payment and its tables are members and are destroyed before the base class deletes the
    // child controls, so the sources let go of the tables while both still exist.
    dsARInvPmt.setDataset(nullptr);
    dsARPmt.setDataset(nullptr);
}

void TfrmARPayment::FormCreate() {
    setWindowTitle(_("AR Payment"));
    shell::TdmLookUps& lookUps = shell::lookUps();
    for (engine::Table* t : {&lookUps.tblCustomer, &lookUps.tblBank})
        shell::TdmLookUps::ensureOpen(*t);
    lookUps.tblBank.refresh();
    payment.focus = [this](PaymentFocus focus) { controlAt(focus)->setFocus(); };
    payment.lines.focusColumn = [this](const QString& field) { focusColumn(field); };
    // Worked out at each call, not once here: the Cancel button does not have to exist yet, hence
    // the test for null.
    payment.lines.cancelling = [this] { return documentButtons.btnCancel != nullptr && documentButtons.btnCancel->hasFocus(); };
    dsARPmt.setDataset(&payment.tblARPmt);
    dsARInvPmt.setDataset(&payment.lines.tblARInvPmt);

    QWidget* header = buildHeader();
    QWidget* lines = buildLines();
    layOutWindow(header, lines, kHelpContext);
    QFont bold = font();
    bold.setBold(true);
    DBGrid1->setFont(bold);
}

QWidget* TfrmARPayment::buildHeader() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    const ledger::PaymentHeader parts(*panel, dsARPmt);
    auto* form = new QFormLayout(panel);

    editCustomerNo = parts.partyNumber("editCustomerNo");
    editCustomerName = parts.partyName("editCustomerName");
    partyEdits = {editCustomerNo, editCustomerName};
    btnCustomer = parts.tool("btnCustomer", "...");
    btnCustomers = parts.tool("btnCustomers", _("Customers"));
    connect(btnCustomer, &QToolButton::clicked, this, [this] { btnCustomerClick(); });
    connect(btnCustomers, &QToolButton::clicked, this, [this] {
        ui::guarded([this] {
            ui::windowRegistry().openDocument("CustomersList",
                                              payment.tblARPmt.fieldByName("CustomerID").asInteger());
        });
    });
    lblPosted = parts.postedMark();
    lblReconciled = parts.reconciledMark(true);
    form->addRow(_("Customer:"), parts.line({editCustomerName, editCustomerNo, btnCustomer, btnCustomers,
                                             lblPosted, lblReconciled}));
    txtAddress = parts.keptLabel("txtAddress");
    form->addRow("", txtAddress);

    cboPaidBy = new QComboBox(panel);
    cboPaidBy->setObjectName("cboPaidBy");
    cboPaidBy->addItems(paidByEntries());
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // filling the list from the row does not write back to it.
    connect(cboPaidBy, &QComboBox::activated, this, [this](int item) { cboPaidByChange(item); });
    editChequeNo = parts.bound(new ui::DBEdit(panel), "ChequeNo", 10);
    editChequeNo->setMaxLength(8);
    form->addRow(_("Paid by:"), parts.line({cboPaidBy, new QLabel(_("Reference:"), panel), editChequeNo}));

    cboBank = parts.bankCombo();
    btnBank = parts.tool("btnBank", _("Banks"));
    connect(btnBank, &QToolButton::clicked, this, [this] {
        ui::guarded([this] {
            ui::windowRegistry().openDocument("Bank", payment.tblARPmt.fieldByName("BankID").asInteger());
        });
    });
    form->addRow(_("Bank:"), parts.line({cboBank, btnBank}));

    editChequeAmount = parts.bound(new ui::DBEdit(panel), "ChequeAmount", 14);
    form->addRow(_("Amount:"), editChequeAmount);
    form->addRow(_("Date:"), parts.dateLine(editPaymentDate, "PaymentDate", "btnPaymentDate"));
    form->addRow(_("Period:"), parts.periodLine(editGLPeriod, editGLYear));
    for (QLineEdit* e : {editCustomerNo, editCustomerName})
        e->installEventFilter(this);
    // Each call links two neighbours, and the second of one is the first of the next; a new
    // control needs both of its links or the chain breaks.
    setTabOrder(editCustomerName, editCustomerNo);
    setTabOrder(editCustomerNo, cboPaidBy);
    setTabOrder(cboPaidBy, editChequeNo);
    setTabOrder(editChequeNo, cboBank);
    setTabOrder(cboBank, editChequeAmount);
    setTabOrder(editChequeAmount, editPaymentDate);
    setTabOrder(editPaymentDate, editGLPeriod);
    setTabOrder(editGLPeriod, editGLYear);
    return panel;
}

bool TfrmARPayment::startEdit(qint64 id) {
    bool found = false;
    dsARPmt.guarded([&] { found = payment.startEdit(id); });
    if (found)
        dsARPmtDataChange();
    return found;
}

bool TfrmARPayment::beginNewPayment() {
    bool started = false;
    // There are two ways to fail: the engine refused, or the user gave up while the id table was
    // busy. In both the controls are left as they were.
    if (!dsARPmt.guarded([this, &started] { started = payment.startNew(); }) || !started)
        return false;
    dsARPmtDataChange();
    return true;
}

void TfrmARPayment::dsARPmtDataChange() {
    engine::Table& t = payment.tblARPmt;
    if (!t.active())
        return;
    setWindowTitle(paymentCaption(payment.isNew(), t.fieldByName("ChequeNo").asString()));
    const bool posted = t.fieldByName("Posted").asBoolean();
    const engine::Field& customerId = t.fieldByName("CustomerID");
    engine::Table& customers = shell::lookUps().tblCustomer;
    // Locating moves the cursor of the shell's look-up table, so the three texts are read from it
    // straight away. No customer, or one that is not found, empties them and hides the address.
    const bool found = !customerId.isNull() && customers.locate({"CustomerID"}, {customerId.asInteger()});
    editCustomerNo->setText(found ? customers.fieldByName("CustomerNo").asString() : QString());
    editCustomerName->setText(found ? customers.fieldByName("CustomerName").asString() : QString());
    txtAddress->setText(found ? customers.fieldByName("Address").asString() : QString());
    txtAddress->setVisible(found);
    editCustomerNo->setReadOnly(posted);
    editCustomerName->setReadOnly(posted);
    lblPosted->setVisible(posted);
    lblReconciled->setVisible(t.fieldByName("Reconciled").asBoolean());
    filling_ = true;
    const int paidBy = int(t.fieldByName("PaidBy").asInteger());
    // Code n is entry n - 1: code 1 selects index 0 and code 2 index 1. A code of 0 or one past
    // the last entry selects nothing (-1) instead of a wrong entry.
    cboPaidBy->setCurrentIndex(paidBy >= 1 && paidBy <= cboPaidBy->count() ? paidBy - 1 : -1);
    filling_ = false;
    btnNew->setEnabled(!posted);
    btnDelete->setEnabled(!posted);
    DBGrid1->setEditTriggers(posted ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
}

void TfrmARPayment::cboPaidByChange(int item) {
    if (filling_)
        return;
    const QVariant code = paidByCode(cboPaidBy->itemText(item));
    if (enterEdit())
        dsARPmt.guarded([&] { payment.tblARPmt.fieldByName("PaidBy").setValue(code); });
    dsARPmtDataChange();  // a posted payment's list goes back to its code
}

void TfrmARPayment::btnCustomerClick(const QString& firstKey) {
    engine::Table& t = payment.tblARPmt;
    if (t.fieldByName("Posted").asBoolean())
        return;
    ui::PickRequest request;
    request.kind = "Customer";
    request.caption = _("Customer");
    request.currentId = t.fieldByName("CustomerID").value();
    request.firstKey = firstKey;
    // The picker sorts by the box the user is in: by number from the number box, otherwise by
    // name.
    request.order = editCustomerNo->hasFocus() ? "CustomerNo" : "CustomerName1";
    request.allowSuspended = true;  // a suspended customer may still pay
    const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*editCustomerNo));
    if (!chosen)
        return;
    const bool assigned = dsARPmt.guarded([&] {
        if (t.state() == DatasetState::Browse)
            t.edit();
        t.fieldByName("CustomerID").setValue(*chosen);
    });
    // Runs even when the customer was refused, which puts the present customer's texts back, and
    // before the question below, which quotes the name just filled in.
    dsARPmtDataChange();
    if (assigned && ui::dialogs().okCancel(_("AutoCreate invoice payment lines for ") + "'" +
                                           editCustomerName->text() + "'" + "?") == ui::Answer::Ok)
        popAutoCreateClick();
}

QWidget* TfrmARPayment::controlAt(PaymentFocus focus) const {
    switch (focus) {
        case PaymentFocus::Bank:
            return cboBank;
        case PaymentFocus::Customer:
            return editCustomerName;
        case PaymentFocus::Reference:
            return editChequeNo;
        case PaymentFocus::Date:
            return editPaymentDate;
        case PaymentFocus::Period:
            return editGLPeriod;
        case PaymentFocus::Year:
            return editGLYear;
        case PaymentFocus::Lines:
            return DBGrid1;
        case PaymentFocus::Amount:
            return editChequeAmount;
    }
    // Reached only by a value outside the enumeration; the focus callback uses the pointer without
    // a null test, so a control is returned all the same.
    return editCustomerName;
}

bool TfrmARPayment::saveWork() {
    // Text still in a cell's editor must reach the line before the line is stored; a text that is
    // refused stops the save.
    if (!DBGrid1->commitEditor())
        return false;
    try {
        engine::Table& line = payment.lines.tblARInvPmt;
        // The line being typed is stored first, as leaving the grid for the button would: the checks count
        // it.
        if (line.state() == DatasetState::Insert && !line.modified())
            line.cancel();
        else if (line.state() == DatasetState::Edit || line.state() == DatasetState::Insert)
            line.post();
        dsARPmt.updateRecord();
        const DatasetState s = payment.tblARPmt.state();
        // A row in Browse has no changes of its own, so the checks are skipped and the tables are
        // flushed.
        if ((s == DatasetState::Edit || s == DatasetState::Insert) &&
            !payment.savePayment(QDate::currentDate()))
            return false;
        payment.tblARPmt.flushBuffers();
        line.flushBuffers();
    } catch (const ui::SilentRefusal&) {
        // Ends the save without a message, so this handler has to stay ahead of the general one,
        // which shows one.
        return false;
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    return true;
}

bool TfrmARPayment::dropWork() {
    ui::WaitCursor wait;
    try {
        payment.cancel();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;  // the stored lines are as they were: Cancel can be repeated
    }
    return true;
}

bool TfrmARPayment::refusesPartyKey(QKeyEvent* event) {
    // A posted payment says why nothing typed is taken.
    if (!payment.tblARPmt.fieldByName("Posted").asBoolean() ||
        !(printable(event) || event->key() == Qt::Key_Delete))
        return false;
    // Called for its refusal: trying to edit a posted row brings up the message. The key counts as
    // handled, while arrows and other keys that type nothing go on working.
    enterEdit();
    return true;
}

// Column 0 is the invoice number; a current row below 0 is raised to 0 so the index stays at the
// first row.
void TfrmARPayment::gridFocusIn(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Tabbing into the lines starts at the invoice; a click keeps its cell.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || currentField().isEmpty())
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(qMax(0, DBGrid1->datasetModel().currentRow()), 0));
}

bool TfrmARPayment::headerKey(QObject* watched, QKeyEvent* key) {
    if (watched == cboBank && key->key() == Qt::Key_Delete) {
        // Delete empties the bank, and the key counts as handled even when the edit is refused, so
        // the combo box never sees it.
        if (enterEdit())
            dsARPmt.guarded([this] { payment.tblARPmt.fieldByName("BankID").clear(); });
        return true;
    }
    return PaymentWindow::headerKey(watched, key);
}

}  // namespace vorlix::receivables
