// The AR payment entry window: see ARPaymentForm.h. The lines' part is in ARPaymentFormLines.cpp.
#include "receivables/payments/ARPaymentForm.h"

#include "engine/Field.h"
#include "ledger/common/LinedDocumentWork.h"
#include "ledger/common/PaymentHeader.h"
#include "ledger/common/PaymentLinesPanel.h"
#include "receivables/PaidBy.h"
#include "shell/ShellContext.h"
#include "shell/services/DateEdit.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/SwallowAlt.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/dialogs/Dialogs.h"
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
#include <QVBoxLayout>

namespace vorlix::receivables {

using engine::DatasetState;

namespace {

constexpr int kHelpContext = 230;

bool printable(const QKeyEvent* event) {
    return !event->text().isEmpty() && event->text().at(0).unicode() > 27 &&
           !(event->modifiers() & Qt::ControlModifier);
}

}  // namespace

TfrmARPayment::TfrmARPayment() : ui::EntryWindow(nullptr, Qt::Window), payment(shell::shell().database()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmARPayment"));
    FormCreate();
    ui::windowRegistry().add(this);
}

TfrmARPayment::~TfrmARPayment() {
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
    payment.lines.cancelling = [this] { return documentButtons.btnCancel != nullptr && documentButtons.btnCancel->hasFocus(); };
    dsARPmt.setDataset(&payment.tblARPmt);
    dsARInvPmt.setDataset(&payment.lines.tblARInvPmt);

    auto* root = new QVBoxLayout(this);
    QWidget* headerPanel = buildHeader();
    root->addWidget(headerPanel);
    root->addWidget(buildLines(), 1);
    root->addWidget(buildButtons());

    QFont bold = font();
    bold.setBold(true);
    for (QWidget* w : findChildren<QLineEdit*>())
        w->setFont(bold);
    for (QWidget* w : findChildren<QComboBox*>())
        w->setFont(bold);
    DBGrid1->setFont(bold);
    // Page Down reaches the lines from every header control, combos included (they would step their item).
    for (QWidget* w : headerPanel->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    connect(&dsARPmt, &ui::DataSource::recordChanged, this, [this] { dsARPmtDataChange(); });
    connect(&dsARPmt, &ui::DataSource::stateChanged, this, [this] { dsARPmtDataChange(); });
}

QWidget* TfrmARPayment::buildHeader() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    const ledger::PaymentHeader parts(*panel, dsARPmt);
    auto* form = new QFormLayout(panel);

    editCustomerNo = parts.partyNumber("editCustomerNo");
    editCustomerName = parts.partyName("editCustomerName");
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

QWidget* TfrmARPayment::buildButtons() {
    documentButtons = ui::makeDocumentButtons(
        *this, {[this](bool andNew) { btnOKClick(andNew); }, [this] { btnCancelClick(); }, kHelpContext});
    return documentButtons.panel;
}

bool TfrmARPayment::startNew() {
    if (beginNewPayment())
        return true;
    finish();
    return false;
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
    cboPaidBy->setCurrentIndex(paidBy >= 1 && paidBy <= cboPaidBy->count() ? paidBy - 1 : -1);
    filling_ = false;
    btnNew->setEnabled(!posted);
    btnDelete->setEnabled(!posted);
    DBGrid1->setEditTriggers(posted ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
}

bool TfrmARPayment::enterEdit() {
    return dsARPmt.guarded([this] {
        if (payment.tblARPmt.state() == DatasetState::Browse)
            payment.tblARPmt.edit();
    });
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
    request.order = editCustomerNo->hasFocus() ? "CustomerNo" : "CustomerName1";
    request.allowSuspended = true;  // a suspended customer may still pay
    const std::optional<QVariant> chosen = ui::pick(request);
    if (!chosen)
        return;
    const bool assigned = dsARPmt.guarded([&] {
        if (t.state() == DatasetState::Browse)
            t.edit();
        t.fieldByName("CustomerID").setValue(*chosen);
    });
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
    return editCustomerName;
}

bool TfrmARPayment::saveWork() {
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
        if ((s == DatasetState::Edit || s == DatasetState::Insert) &&
            !payment.savePayment(QDate::currentDate()))
            return false;
        payment.tblARPmt.flushBuffers();
        line.flushBuffers();
    } catch (const ui::SilentRefusal&) {
        return false;
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    return true;
}

bool TfrmARPayment::btnOKClick(bool andNew) {
    const auto carryOn = [this] {
        popOutstanding->setChecked(true);
        editCustomerName->setFocus();
    };
    return ledger::runDocumentOk(
        andNew, payment.lines.document,
        {[this] { return saveWork(); }, [this] { return beginNewPayment(); }, [this] { finish(); }, carryOn});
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

void TfrmARPayment::btnCancelClick() {
    if (dropWork())
        finish();
}

ui::EntryCloseRule TfrmARPayment::closeRule() {
    engine::Table& t = payment.tblARPmt;
    const bool untouchedNew =
        t.state() == DatasetState::Insert && !t.modified() && payment.lines.document.lineCount() == 0;
    return {payment.pending(), untouchedNew, [this] { return saveWork(); }, [this] { dropWork(); }};
}

void TfrmARPayment::showEvent(QShowEvent* event) {
    ui::EntryWindow::showEvent(event);
    if (sized_)
        return;
    sized_ = true;
    // Every column is seen and the grid shows six rows; the panel's double-click restores this.
    setDesignSize(ledger::sizeShowingLines(size(), *DBGrid1, 6));
    editCustomerName->setFocus();
}

bool TfrmARPayment::keepsEnter(const QWidget* focus) const {
    return ledger::inLinesGrid(*DBGrid1, focus);
}

bool TfrmARPayment::customerKey(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A posted payment says why nothing typed is taken.
    if (payment.tblARPmt.fieldByName("Posted").asBoolean() &&
        (printable(event) || event->key() == Qt::Key_Delete)) {
        enterEdit();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        dsARPmtDataChange();
        return true;
    }
    if (event->key() == Qt::Key_Delete) {
        if (enterEdit())
            dsARPmt.guarded([this] { payment.tblARPmt.fieldByName("CustomerID").clear(); });
        dsARPmtDataChange();
        return true;
    }
    if ((enter && (event->modifiers() & Qt::ControlModifier)) || printable(event)) {
        btnCustomerClick(printable(event) ? event->text() : QString());
        return true;
    }
    return false;
}

bool TfrmARPayment::eventFilter(QObject* watched, QEvent* event) {
    const bool customerEdit = watched == editCustomerNo || watched == editCustomerName;
    if (event->type() == QEvent::MouseButtonRelease && customerEdit) {
        btnCustomerClick();
        return false;
    }
    if (event->type() == QEvent::FocusOut && customerEdit)
        dsARPmtDataChange();  // leaving puts the chosen customer's number and name back
    if (event->type() == QEvent::FocusIn && watched == DBGrid1) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Tabbing into the lines starts at the invoice; a click keeps its cell.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || currentField().isEmpty())
            DBGrid1->setCurrentIndex(
                DBGrid1->model()->index(qMax(0, DBGrid1->datasetModel().currentRow()), 0));
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (shell::swallowAlt(key))
        return true;
    if (watched == DBGrid1)
        return gridKey(key);
    if (key->key() == Qt::Key_PageDown) {
        toFirstLine();
        return true;
    }
    if (customerEdit)
        return customerKey(key);
    if (watched == cboBank && key->key() == Qt::Key_Delete) {
        if (enterEdit())
            dsARPmt.guarded([this] { payment.tblARPmt.fieldByName("BankID").clear(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmARPayment::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        toFirstLine();
        return event->accept();
    }
    ui::EntryWindow::keyPressEvent(event);
}

void TfrmARPayment::toFirstLine() {
    DBGrid1->setFocus();
    if (payment.lines.tblARInvPmt.state() == DatasetState::Browse)
        dsARInvPmt.guarded([this] { payment.lines.tblARInvPmt.first(); });
    focusColumn("InvoiceNo");
}

}  // namespace vorlix::receivables
