// The AP payment entry window: see APChequeForm.h.
#include "payables/payments/APChequeForm.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/common/DocumentPeriodFields.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/common/LinedDocumentWork.h"
#include "ledger/common/PaymentHeader.h"
#include "payables/common/PaidBy.h"
#include "payables/invoices/APInvoiceRules.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/DateEdit.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/YearEdit.h"
#include "ui/language/Formats.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/ButtonPanel.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace vorlix::payables {

using engine::Currency;
using engine::DatasetState;

namespace {

// Drives the header half of the payment window, with its saving and undoing. A control's handler
// puts the row in edit, writes fields inside dsAPCheq.guarded() and then calls
// dsAPCheqDataChange(), which redraws from the row, so a refused change disappears from the
// screen. The header row, the document and the line index are shared with the line handlers.
// startEdit() or beginNewPayment() has to run first, because they set the document id and line
// range the rest relies on. Saving checks a copy of the header before posting; cancelling restores
// the lines before the header.
constexpr int kChequeHelpContext = 130;

// Answers null both when the bank is not found and when it has no currency; header() asks
// bankExists() first to tell the two apart.
QVariant bankCurrency(engine::Database& db, const QVariant& bankId) {
    engine::Query q(db);
    q.sql = {"SELECT CurrencyID FROM Bank", "WHERE BankID = :BankID"};
    q.setParam("BankID", bankId);
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

// COUNT(*) gives one row even when nothing matches, so the field can be read without an isEmpty()
// test.
bool bankExists(engine::Database& db, const QVariant& bankId) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) FROM Bank", "WHERE BankID = :BankID"};
    q.setParam("BankID", bankId);
    q.open();
    return q.field(0).asInteger() > 0;
}

// Null matches nothing, not even another null: a bank without a currency is not taken to suit a
// vendor without one.
bool sameId(const QVariant& a, const QVariant& b) {
    return !a.isNull() && !b.isNull() && a.toLongLong() == b.toLongLong();
}

}  // namespace

// The static is built on the first call and lives until the program ends, so the reference stays
// valid for the windows that share it.
const ledger::LinedDocumentLayout& TfrmAPCheque::layout() {
    static const ledger::LinedDocumentLayout payment{
        "APCheq", "APInvChq", "ChequeID", {"APInvoiceID", "ChequeID", "Seq", "PaymentAmount"}};
    return payment;
}

// The window is registered last, so this add() is not reached if FormCreate() throws.
TfrmAPCheque::TfrmAPCheque()
    : ledger::PaymentWindow("frmAPCheque", "VendorID", "frmAPCheques"),
      tblAPCheq(shell::shell().database(), "APCheq"),
      tblAPInvChq(shell::shell().database(), "APInvChq"),
      tblAPInv(shell::shell().database(), "APInv"),
      document(shell::shell().database(), layout()) {
    FormCreate();
    ui::windowRegistry().add(this);
}

// Detaches both sources while the tables are still there. The members are destroyed before the
// base class deletes its child widgets, so the controls must not still be reading a dataset by
// then.
TfrmAPCheque::~TfrmAPCheque() {
    dsAPInvChq.setDataset(nullptr);
    dsAPCheq.setDataset(nullptr);
}

void TfrmAPCheque::FormCreate() {
    setWindowTitle(_("AP Payment"));
    shell::TdmLookUps& lookUps = shell::lookUps();
    for (engine::Table* t : {&lookUps.tblVendor, &lookUps.tblBank})
        shell::TdmLookUps::ensureOpen(*t);
    // The bank table is shared and may already have been open, so it is read again to offer the
    // banks as they are now.
    lookUps.tblBank.refresh();
    // Both tables are set up before the controls are built, because the header fields and the grid
    // are bound to their data sources.
    setUpTable();
    setUpLineTable();

    QWidget* header = buildHeader();
    QWidget* lines = buildLines();
    layOutWindow(header, lines, kChequeHelpContext);
}

void TfrmAPCheque::setUpTable() {
    tblAPCheq.name = "tblAPCheq";
    // Throwing here keeps a posted payment out of edit. Otherwise the line index and the next Seq
    // are read from the stored lines before a line can change, as startEdit() leaves the index
    // empty.
    tblAPCheq.beforeEdit = [this](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean())
            throw std::runtime_error(postedPaymentMessage().toStdString());
        readLineIndex();
    };
    // The row is read again when it is locked: another workstation may have posted it meanwhile.
    tblAPCheq.afterEdit = [](engine::Dataset& t) {
        if (!t.fieldByName("Posted").asBoolean())
            return;
        // Cancel comes before the throw so that the posted row is not left in edit behind the
        // message.
        t.cancel();
        throw std::runtime_error(postedPaymentMessage().toStdString());
    };
    shell::installEditError(tblAPCheq);
    // The id comes from the document, so document.beginNew() has to run before the append that
    // triggers this.
    tblAPCheq.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("ChequeID").setValue(document.id());
        for (const char* flag : {"Reconciled", "Posted", "Void"})
            t.fieldByName(flag).setValue(false);
        t.fieldByName("ChequeDate").setValue(QDate::currentDate());
    };
    tblAPCheq.open();
    shell::DateEdit::bindDateField(tblAPCheq.fieldByName("ChequeDate"));
    tblAPCheq.fieldByName("ChequeAmount").displayFormat = ui::kAmountFormat;
    ledger::bindPeriodFields(tblAPCheq);
    ledger::periodFollowsDate(tblAPCheq, "ChequeDate");
    // The lines pay invoices of the present vendor, so another vendor is refused while there are
    // lines. The exception reaches the guarded() call in btnVendorClick(), which then does not
    // offer to create lines.
    tblAPCheq.fieldByName("VendorID").onValidate = [this](engine::Field&) {
        if (document.lineCount() > 0)
            throw std::runtime_error(
                _("Vendor cannot be changed unless invoices are removed first").toStdString());
    };
    tblAPCheq.fieldByName("VendorID").onChange = [this](engine::Field&) { vendorChosen(); };
    dsAPCheq.setDataset(&tblAPCheq);
}

QWidget* TfrmAPCheque::buildHeader() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    const ledger::PaymentHeader parts(*panel, dsAPCheq);
    auto* form = new QFormLayout(panel);

    editVendorNo = parts.partyNumber("editVendorNo");
    editVendorName = parts.partyName("editVendorName");
    partyEdits = {editVendorNo, editVendorName};
    for (QLineEdit* e : {editVendorNo, editVendorName})
        e->installEventFilter(this);
    btnVendor = parts.tool("btnVendor", "...");
    btnVendors = parts.tool("btnVendors", _("Vendors"));
    connect(btnVendor, &QToolButton::clicked, this, [this] { btnVendorClick(); });
    connect(btnVendors, &QToolButton::clicked, this, [this] {
        ui::windowRegistry().openDocument("VendorsList", tblAPCheq.fieldByName("VendorID").asInteger());
    });
    lblPosted = parts.postedMark();
    lblReconciled = parts.reconciledMark(false);
    form->addRow(_("Vendor:"),
                 parts.line({editVendorNo, editVendorName, btnVendor, btnVendors, lblPosted, lblReconciled}));
    txtAddress = parts.keptLabel("txtAddress");
    txtTerms = parts.keptLabel("txtTerms");
    for (QLabel* l : {txtAddress, txtTerms})
        form->addRow("", l);

    cboBank = parts.bankCombo();
    btnBank = parts.tool("btnBank", _("Banks"));
    connect(btnBank, &QToolButton::clicked, this, [this] {
        ui::windowRegistry().openDocument("Bank", tblAPCheq.fieldByName("BankID").asInteger());
    });
    form->addRow(_("Bank:"), parts.line({cboBank, btnBank}));

    cboPaidBy = new QComboBox(panel);
    cboPaidBy->setObjectName("cboPaidBy");
    cboPaidBy->addItems(paidByItems());
    // Qt sends activated for the user's choice and not for setCurrentIndex(), so filling the combo
    // from the row does not come back as an edit.
    connect(cboPaidBy, &QComboBox::activated, this, [this](int item) { cboPaidByChange(item); });
    editChequeNo = parts.bound(new ui::DBEdit(panel), "ChequeNo", 10);
    editChequeNo->setMaxLength(8);
    chkVoid = new QCheckBox(_("Void"), panel);
    chkVoid->setObjectName("chkVoid");
    // In the same way clicked is sent for the user's click and not for setChecked().
    connect(chkVoid, &QCheckBox::clicked, this, [this](bool ticked) { chkVoidClick(ticked); });
    form->addRow(_("Paid by:"), parts.line({cboPaidBy, new QLabel(_("No.:"), panel), editChequeNo, chkVoid}));

    form->addRow(_("Payment Date:"), parts.dateLine(editChequeDate, "ChequeDate", "btnChequeDate"));
    form->addRow(_("Period:"), parts.periodLine(editGLPeriod, editGLYear));

    editChequeAmount = parts.bound(new ui::DBEdit(panel), "ChequeAmount", 14);
    editChequeAmount->setReadOnly(true);
    // Click focus keeps the calculated amount out of the Tab order, while the event filter lets
    // headerKey() explain why typing does nothing.
    editChequeAmount->setFocusPolicy(Qt::ClickFocus);
    editChequeAmount->setStyleSheet("background: palette(window)");
    editChequeAmount->installEventFilter(this);
    form->addRow(_("Payment Amount:"), editChequeAmount);
    return panel;
}

// Answers false before touching the document or the lines when the row is not located, so the
// window keeps what it had. The index is emptied here and filled by readLineIndex() once the row
// goes into edit.
bool TfrmAPCheque::startEdit(qint64 id) {
    bool found = false;
    dsAPCheq.guarded([&] { found = tblAPCheq.locate({"ChequeID"}, {id}); });
    if (!found)
        return false;
    document.beginStored(id);
    // Equal lower and upper bounds limit the line table to this one payment.
    tblAPInvChq.setRange({id}, {id});
    lineIndex.clear();
    dsAPCheqDataChange();
    return true;
}

// The order matters: the id is taken first, the document and line range are set to it, and then
// the append lets onNewRecord copy it into the row. A failure to get an id is shown and leaves the
// current payment as it was.
bool TfrmAPCheque::beginNewPayment() {
    std::optional<qint64> id;
    try {
        id = takeAPChequeId(shell::shell().database());
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    if (!id)
        return false;
    document.beginNew(*id);
    tblAPInvChq.setRange({*id}, {*id});
    lineIndex.clear();
    // Set back for the new payment; savePayment() turns it on again once the row is posted.
    PaymentSaved = false;
    if (!dsAPCheq.guarded([this] { tblAPCheq.append(); }))
        return false;
    dsAPCheqDataChange();
    return true;
}

// The row is the one source of what is shown: caption, vendor texts, marks, combo and Void box are
// all set from it. Handlers call this after a failed change too, which puts their control back.
void TfrmAPCheque::dsAPCheqDataChange() {
    if (!tblAPCheq.active())
        return;
    const bool isNew = tblAPCheq.state() == DatasetState::Insert;
    const int paidBy = int(tblAPCheq.fieldByName("PaidBy").asInteger());
    setWindowTitle(paymentCaption(isNew, paidBy, tblAPCheq.fieldByName("ChequeNo").asString()));
    const bool posted = tblAPCheq.fieldByName("Posted").asBoolean();
    const engine::Field& vendorId = tblAPCheq.fieldByName("VendorID");
    engine::Table& vendors = shell::lookUps().tblVendor;
    // locate() moves the cursor of the shared vendor table, so the vendor's texts are read from it
    // straight away. Without a match they are blanked and the address and terms are hidden.
    const bool found = !vendorId.isNull() && vendors.locate({"VendorID"}, {vendorId.asInteger()});
    editVendorNo->setText(found ? vendors.fieldByName("VendorNo").asString() : QString());
    editVendorName->setText(found ? vendors.fieldByName("VendorName").asString() : QString());
    txtAddress->setText(found ? vendors.fieldByName("Address").asString() : QString());
    txtTerms->setText(found ? vendors.fieldByName("Terms").asString() : QString());
    txtAddress->setVisible(found);
    txtTerms->setVisible(found);
    editVendorNo->setReadOnly(posted);
    editVendorName->setReadOnly(posted);
    lblPosted->setVisible(posted);
    lblReconciled->setVisible(tblAPCheq.fieldByName("Reconciled").asBoolean());
    // While this is true cboPaidByChange() and chkVoidClick() return at once, so filling the
    // controls cannot put the row in edit.
    filling_ = true;
    cboPaidBy->setCurrentIndex(paidByItemOfCode(paidBy));
    chkVoid->setChecked(tblAPCheq.fieldByName("Void").asBoolean());
    filling_ = false;
    btnNew->setEnabled(!posted);
    btnDelete->setEnabled(!posted);
    DBGrid1->setEditTriggers(posted ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
}

void TfrmAPCheque::cboPaidByChange(int item) {
    if (filling_)
        return;
    if (enterEdit())
        dsAPCheq.guarded([&] { tblAPCheq.fieldByName("PaidBy").setValue(paidByCodeOfItem(item)); });
    dsAPCheqDataChange();  // a posted payment's combo goes back to its code
}

void TfrmAPCheque::chkVoidClick(bool ticked) {
    if (filling_)
        return;
    if (enterEdit())
        dsAPCheq.guarded([&] {
            tblAPCheq.fieldByName("Void").setValue(ticked);
            const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
            const PaymentDate date = dateAfterVoidClick(ticked, QDate::currentDate(), company.yearEndMonth);
            // An invalid date from the rule is stored as null, so the field is empty instead of
            // holding a bad date.
            tblAPCheq.fieldByName("ChequeDate")
                .setValue(date.date.isValid() ? QVariant(date.date) : QVariant());
            // The period is cleared after the date is set, because periodFollowsDate() ties it to
            // ChequeDate and a later date change could fill it again.
            if (ticked) {
                tblAPCheq.fieldByName("GLPeriod").clear();
                tblAPCheq.fieldByName("GLYear").clear();
            }
        });
    dsAPCheqDataChange();
}

void TfrmAPCheque::btnVendorClick(const QString& firstKey) {
    if (tblAPCheq.fieldByName("Posted").asBoolean())
        return;
    ui::PickRequest request;
    request.kind = "Vendor";
    request.caption = _("Vendor");
    request.currentId = tblAPCheq.fieldByName("VendorID").value();
    request.firstKey = firstKey;
    // The picker sorts by number when the number box has the focus, otherwise by name, so a typed
    // first key is looked up in the order the user was typing in.
    request.order = editVendorNo->hasFocus() ? "VendorNo" : "VendorName1";
    request.allowSuspended = true;  // a suspended vendor may still be paid
    const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*editVendorNo));
    if (!chosen)
        return;
    const bool assigned = dsAPCheq.guarded([&] {
        enterEdit();
        tblAPCheq.fieldByName("VendorID").setValue(*chosen);
    });
    // Redraws before the question below, which quotes the vendor name from the edit box. The
    // question is asked only if the assignment went through.
    dsAPCheqDataChange();
    if (assigned && ui::dialogs().okCancel(_("AutoCreate invoice payment lines for ") + "'" +
                                           editVendorName->text() + "'" + "?") == ui::Answer::Ok)
        popAutoCreateClick();
}

void TfrmAPCheque::vendorChosen() {
    engine::Dataset& p = tblAPCheq;
    if (p.fieldByName("VendorID").isNull())
        return;
    const QVariant currency =
        VendorTerms::read(p.database(), p.fieldByName("VendorID").asInteger()).currencyId;
    const QVariant bankId = p.fieldByName("BankID").value();
    // A bank already in the vendor's currency stays, even if another comes earlier by name. If the
    // vendor has no currency, sameId() matches nothing and the present bank stays as well.
    if (!bankId.isNull() && sameId(bankCurrency(p.database(), bankId), currency))
        return;
    // The first bank by name in the vendor's currency; none keeps the bank there is.
    engine::Table& banks = shell::lookUps().tblBank;
    for (banks.first(); !banks.eof(); banks.next())
        if (sameId(banks.fieldByName("CurrencyID").value(), currency)) {
            p.fieldByName("BankID").setValue(banks.fieldByName("BankID").value());
            return;
        }
}

// Lines are stored as they are entered, so a line snapshot means there is work to save or undo
// even if the header row is not in edit.
bool TfrmAPCheque::pending() const {
    const DatasetState s = tblAPCheq.state();
    return s == DatasetState::Edit || s == DatasetState::Insert || document.snapshotTaken();
}

QWidget* TfrmAPCheque::controlAt(PaymentFocus focus) const {
    switch (focus) {
        case PaymentFocus::Bank:
            return cboBank;
        case PaymentFocus::Lines:
            return DBGrid1;
        case PaymentFocus::Vendor:
            return editVendorName;
        case PaymentFocus::PaidBy:
            return cboPaidBy;
        case PaymentFocus::ChequeNo:
            return editChequeNo;
        case PaymentFocus::ChequeDate:
            return editChequeDate;
        case PaymentFocus::Period:
            return editGLPeriod;
        case PaymentFocus::Year:
            return editGLYear;
    }
    // Reached only for a value outside the enumerators; the vendor name then takes the focus.
    return editVendorName;
}

// Copies the row into a plain struct so the checks need neither the table nor the controls. An id
// of 0 means none and skips its lookups, and a null ChequeAmount leaves the struct's own default.
APPaymentHeader TfrmAPCheque::header() const {
    const engine::Dataset& t = tblAPCheq;
    engine::Database& db = shell::shell().database();
    APPaymentHeader h;
    h.posted = t.fieldByName("Posted").asBoolean();
    h.isVoid = t.fieldByName("Void").asBoolean();
    h.vendorId = t.fieldByName("VendorID").asInteger();
    h.bankId = t.fieldByName("BankID").asInteger();
    h.paidBy = int(t.fieldByName("PaidBy").asInteger());
    // Trimmed, so a number made of blanks reaches the checks as empty.
    h.chequeNo = t.fieldByName("ChequeNo").asString().trimmed();
    h.chequeDate = t.fieldByName("ChequeDate").asDate();
    h.period = {int(t.fieldByName("GLYear").asInteger()), int(t.fieldByName("GLPeriod").asInteger())};
    h.lineCount = document.lineCount();
    if (!t.fieldByName("ChequeAmount").isNull())
        h.chequeAmount = t.fieldByName("ChequeAmount").asCurrency();
    h.bankExists = h.bankId != 0 && bankExists(db, h.bankId);
    h.bankCurrencyId = h.bankExists ? bankCurrency(db, h.bankId) : QVariant();
    if (h.vendorId != 0)
        h.vendorCurrencyId = VendorTerms::read(db, h.vendorId).currencyId;
    return h;
}

bool TfrmAPCheque::savePayment() {
    // Brings what is still being typed in a control into the row; header() reads the row and would
    // otherwise check the old value.
    dsAPCheq.updateRecord();
    const APPaymentHeader payment = header();
    const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
    AnsweredWarnings answered;
    // Each pass gives one refusal. An error ends the save, while an accepted warning sets its flag
    // and the check runs again. With a future date and a negative amount, the user answers two
    // questions, and the third pass finds nothing and lets the row be posted.
    while (const auto refusal = checkAPPayment(payment, company, QDate::currentDate(), answered)) {
        QWidget* control = controlAt(refusal->focus);
        if (!refusal->warningOnly) {
            control->setFocus();
            ui::dialogs().error(refusal->message);
            return false;
        }
        if (refusal->focus == PaymentFocus::Lines)
            control->setFocus();
        if (ui::dialogs().okCancel(refusal->message, ui::Answer::Cancel, _("Warning")) != ui::Answer::Ok) {
            control->setFocus();
            return false;
        }
        // The focus is what tells the warnings apart: Period and Lines have their own flags, and
        // the rest count as the future date. A new warning on another control needs its own branch
        // here.
        if (refusal->focus == PaymentFocus::Period)
            answered.period = true;
        else if (refusal->focus == PaymentFocus::Lines)
            answered.negativeAmount = true;
        else
            answered.futureDate = true;
    }
    // PaymentSaved is set after the post, so it stays unchanged if posting throws.
    tblAPCheq.post();
    PaymentSaved = true;
    return true;
}

bool TfrmAPCheque::saveWork() {
    return ledger::saveDocumentWork(*DBGrid1, tblAPCheq, tblAPInvChq, [this] { return savePayment(); });
}

bool TfrmAPCheque::dropWork() {
    ui::WaitCursor wait;
    // The lines go first because they are already stored, and cancelling the header alone would
    // leave them changed.
    const bool restored = ledger::undoLineChanges(tblAPInvChq, document);
    dsAPInvChq.guarded([this] { tblAPInvChq.refresh(); });
    // A failed write-back keeps the payment in edit: its total still matches the lines, and Cancel can be
    // repeated.
    if (!restored)
        return false;
    filling_ = true;  // the Void box stays quiet while the edit is undone
    dsAPCheq.cancel();
    filling_ = false;
    return true;
}

bool TfrmAPCheque::headerKey(QObject* watched, QKeyEvent* key) {
    // Tab and Backtab pass on so the focus can leave the box; other keys are used up by the
    // message.
    if (watched == editChequeAmount && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
        ui::dialogs().information(
            _("Payment Amount is read-only...") + "\n\n" +
            _("The payment amount is calculated based on the invoice payment amounts."));
        return true;
    }
    return PaymentWindow::headerKey(watched, key);
}

}  // namespace vorlix::payables
