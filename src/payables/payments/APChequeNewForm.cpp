// The new-payments dialog: see APChequeNewForm.h.
#include "payables/payments/APChequeNewForm.h"

#include "engine/DisplayFormat.h"
#include "engine/Query.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/list/JVListSource.h"
#include "payables/payments/APPaymentBatch.h"
#include "payables/payments/APPaymentBatchChecks.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/CalendarForm.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/TwoDigitYear.h"
#include "shell/services/TypedDates.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::payables {

namespace {

// Only the exact text "United States" selects the "Check" captions, which are not passed through
// _(); every other country gets the translated "Cheque" ones.
bool unitedStates() {
    return shell::UserCountry == "United States";
}

// NoFocus keeps the focus in the edit when its button is clicked, so no FocusOut runs its checks.
// openCalendar makes up for that by calling leaveFocusedEdit first.
QToolButton* calendarButton(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText("...");
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Adding the widgets to the layout also moves them under the new box, whatever parent they were
// created with. The stretch at the end keeps them packed to the left.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return box;
}

QLineEdit* lineEdit(QWidget* parent, const char* name, int chars) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // The width is for `chars` digits plus 12 pixels: with 7-pixel digits, 3 characters give 33
    // pixels. It does not limit how much can be typed.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance('0') * chars + 12);
    return e;
}

// A number typed in the period or year edit; not a number counts as 0.
int typedNumber(const QLineEdit* edit) {
    bool ok = false;
    const int n = edit->text().trimmed().toInt(&ok);
    // For the period edit this means that blank text or letters fail the lower bound in
    // validatePeriodEdit without a separate test.
    return ok ? n : 0;
}

}  // namespace

TfrmAPChequeNew::TfrmAPChequeNew(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAPChequeNew");
    setWindowTitle(_("New Payment(s) Selection"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);

    auto* mode = new QGroupBox(_("Auto/Manual"), this);
    mode->setObjectName("grpMode");
    optAutoCreate = new QRadioButton(_("AutoCreate Batch"), mode);
    optAutoCreate->setObjectName("optAutoCreate");
    optAutoCreate->setChecked(true);
    optSingleCheque = new QRadioButton(_("Single Payment"), mode);
    optSingleCheque->setObjectName("optSingleCheque");
    auto* modeLayout = new QHBoxLayout(mode);
    modeLayout->addWidget(optAutoCreate);
    modeLayout->addWidget(optSingleCheque);
    // The two buttons exclude each other, so watching one covers both directions. The connection
    // comes after setChecked(true) above, because optionClick uses grpSelection, which
    // buildSelection has yet to create.
    connect(optAutoCreate, &QRadioButton::toggled, this, &TfrmAPChequeNew::optionClick);
    layout->addWidget(mode);
    layout->addWidget(buildSelection());

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    QSizePolicy keep = ProgressBar1->sizePolicy();
    // The hidden bar keeps its place in the layout; otherwise the fixed-size dialog would grow
    // when runBatch shows it and shrink again in showEvent.
    keep.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(keep);
    layout->addWidget(ProgressBar1);

    btnOK = new QPushButton(_("OK"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(_("Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // The dialog always takes the layout's size hint and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmAPChequeNew::btnCancelClick);

    // ChequeDate must be set before SetPeriod, which derives the period and year from it.
    DueDate = ChequeDate = QDate::currentDate();
    SetPeriod();
    for (QLineEdit* date : {editDueDate, editChequeDate})
        showDate(date);
}

// Must run once from the constructor, before SetPeriod and showDate, which write into the edits
// made here.
QWidget* TfrmAPChequeNew::buildSelection() {
    grpSelection = new QGroupBox(_("AutoCreate Selection"), this);
    grpSelection->setObjectName("grpSelection");
    auto* form = new QFormLayout(grpSelection);

    cboCurrency = new QComboBox(grpSelection);
    cboCurrency->setObjectName("cboCurrency");
    cboCurrency->setMinimumWidth(cboCurrency->fontMetrics().horizontalAdvance('M') * 16);
    engine::Table& currencies = shell::TdmLookUps::ensureOpen(shell::lookUps().tblCurrency);
    for (qint64 r = 0; r < currencies.recordCount(); ++r)
        currencies.visitRow(r, [&] {
            // The ID goes in as the item's data: SelectedCurrencyID reads it back, and showEvent
            // searches by it to find the company's currency.
            cboCurrency->addItem(currencies.fieldByName("CurrencyName").asString(),
                                 currencies.fieldByName("CurrencyID").value());
        });
    // A combo box selects its first item as soon as one is added. Going back to -1 records that
    // nobody has chosen yet, which showEvent needs to see before it fills in the default.
    cboCurrency->setCurrentIndex(-1);
    form->addRow(_("Currency:"), cboCurrency);

    editVendor = lineEdit(grpSelection, "editVendor", 30);
    // Nothing can be typed here directly. The name changes only together with VendorID, through
    // the picker, the Delete key or setValues, so the two stay in step.
    editVendor->setReadOnly(true);
    editVendor->installEventFilter(this);
    btnVendor = calendarButton(grpSelection, "btnVendor");
    connect(btnVendor, &QToolButton::clicked, this, [this] { ui::guarded([this] { btnVendorClick(); }); });
    form->addRow(_("Vendor:"), row(grpSelection, {editVendor, btnVendor}));

    editDueDate = lineEdit(grpSelection, "editDueDate", 12);
    btnDueDate = calendarButton(grpSelection, "btnDueDate");
    form->addRow(_("Due Date:"), row(grpSelection, {editDueDate, btnDueDate}));

    editChequeDate = lineEdit(grpSelection, "editChequeDate", 12);
    btnChequeDate = calendarButton(grpSelection, "btnChequeDate");
    lblChequeDate = new QLabel(unitedStates() ? QString("Check Date:") : _("Cheque Date:"), grpSelection);
    lblChequeDate->setObjectName("lblChequeDate");
    form->addRow(lblChequeDate, row(grpSelection, {editChequeDate, btnChequeDate}));
    for (auto [edit, button] :
         {std::pair{editDueDate, btnDueDate}, std::pair{editChequeDate, btnChequeDate}}) {
        edit->installEventFilter(this);
        connect(button, &QToolButton::clicked, this,
                [this, e = edit] { ui::guarded([=, this] { openCalendar(e); }); });
    }

    editGLPeriod = lineEdit(grpSelection, "editGLPeriod", 3);
    editGLYear = lineEdit(grpSelection, "editGLYear", 5);
    for (QLineEdit* e : {editGLPeriod, editGLYear})
        e->installEventFilter(this);
    form->addRow(_("Period:"), row(grpSelection, {editGLPeriod, editGLYear}));
    return grpSelection;
}

// The 0 for "none" travels on as an ordinary value into the vendor filter and the bank lookup.
qint64 TfrmAPChequeNew::SelectedCurrencyID() const {
    return cboCurrency->currentIndex() < 0 ? 0 : cboCurrency->currentData().toLongLong();
}

// Replaces whatever period and year were there, including typed ones, so call it only when the
// cheque date has been settled.
void TfrmAPChequeNew::SetPeriod() {
    const int yearEnd = int(shell::shell().tblCompany().fieldByName("YearEndMonth").asInteger());
    const ledger::FiscalPeriod p = ledger::fiscalPeriodOf(ChequeDate, yearEnd);
    GLPeriod = p.period;
    GLYear = p.year;
    showPeriod();
}

void TfrmAPChequeNew::showPeriod() {
    // 0 stands for "not set" and is shown as an empty edit, not as a zero.
    editGLPeriod->setText(GLPeriod == 0 ? QString() : QString::number(GLPeriod));
    editGLYear->setText(GLYear == 0 ? QString() : QString::number(GLYear));
}

// Returns the member itself so callers can assign through it. Any edit other than editDueDate maps
// to ChequeDate, so pass only the two date edits.
QDate& TfrmAPChequeNew::dateOf(const QLineEdit* edit) {
    return edit == editDueDate ? DueDate : ChequeDate;
}

void TfrmAPChequeNew::showDate(QLineEdit* edit) {
    const QDate date = dateOf(edit);
    // The focused edit shows the plain short format for typing, the other one the list format. The
    // text therefore has to be rewritten whenever the focus comes or goes.
    const QString format =
        edit->hasFocus() ? shell::ShortDateFormat : ledger::listDateFormat(shell::ShortDateFormat);
    edit->setText(engine::formatDate(date, format));
    // A cleared flag marks the text as written by the program. parseDateEdit converts only
    // modified text, so a date in the list format is never read back through TextToDate.
    edit->setModified(false);
}

// Takes the period, year and dates from the members, not from the edits, so text that has not
// passed its check is not part of the snapshot.
TfrmAPChequeNew::Values TfrmAPChequeNew::values() const {
    return {optAutoCreate->isChecked(),
            cboCurrency->currentIndex(),
            VendorID,
            editVendor->text(),
            DueDate,
            ChequeDate,
            GLPeriod,
            GLYear};
}

// Sets the members before calling the show functions, which read them. ChequeDate is restored
// without SetPeriod, so a period that differs from the date's own one survives.
void TfrmAPChequeNew::setValues(const Values& v) {
    (v.autoCreate ? optAutoCreate : optSingleCheque)->setChecked(true);
    cboCurrency->setCurrentIndex(v.currencyItem);
    VendorID = v.vendorId;
    editVendor->setText(v.vendorName);
    DueDate = v.dueDate;
    ChequeDate = v.chequeDate;
    GLPeriod = v.period;
    GLYear = v.year;
    showDate(editDueDate);
    showDate(editChequeDate);
    showPeriod();
}

void TfrmAPChequeNew::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    const qint64 home = shell::shell().tblCompany().fieldByName("DefaultCurrencyID").asInteger();
    // The company's currency is only a first default; a choice kept from an earlier use is left
    // alone. If the currency is not in the list, findData gives -1 and nothing is selected.
    if (cboCurrency->currentIndex() < 0 && home > 0)
        cboCurrency->setCurrentIndex(cboCurrency->findData(home));
    // The default currency is filled in first, so it belongs to what Cancel restores.
    saved_ = values();
    // Writing the same values back refreshes the texts: a year edit left showing "25" from its
    // last focus shows the full year again.
    setValues(saved_);
}

void TfrmAPChequeNew::optionClick() {
    // Disabling the group disables every control in it, but the values stay and are still there
    // when AutoCreate is chosen again.
    grpSelection->setEnabled(optAutoCreate->isChecked());
}

bool TfrmAPChequeNew::parseDateEdit(QLineEdit* edit) {
    if (edit->isModified()) {
        try {
            // If the conversion throws, the assignment does not happen and the previous date stays
            // in the member while the bad text stays in the edit.
            dateOf(edit) = shell::TextToDate(edit->text().trimmed());
        } catch (const std::exception& e) {
            // The focus goes back before the message is shown, so the user returns to the selected
            // text once it is closed.
            edit->setFocus();
            edit->selectAll();
            ui::dialogs().error(ui::errorMessage(e));
            return false;
        }
        edit->setModified(false);
    }
    // Runs even when the text was not changed, so leaving the cheque date always sets the period
    // from it again. A different period has to be typed afterwards.
    if (edit == editChequeDate)
        SetPeriod();
    return true;
}

bool TfrmAPChequeNew::validatePeriodEdit() {
    const int period = typedNumber(editGLPeriod);
    // "13" is refused, and so are "" and "abc", which arrive as 0. GLPeriod keeps its last good
    // value in each case.
    if (period < 1 || period > 12) {
        editGLPeriod->setFocus();
        editGLPeriod->selectAll();
        ui::dialogs().error(_("Period must be between 1 and 12"));
        return false;
    }
    GLPeriod = period;
    return true;
}

bool TfrmAPChequeNew::validateYearEdit() {
    try {
        // The edit shows only two digits while it has the focus, so an untouched year also has to
        // be expanded here before it is stored.
        GLYear = *shell::yearFromTwoDigits(QString::number(typedNumber(editGLYear)), _("Period invalid..."));
    } catch (const std::exception& e) {
        editGLYear->setFocus();
        editGLYear->selectAll();
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    // When OK is pressed with Enter the focus is still in the edit, and its text is left as typed.
    // The full year is written only once the focus has gone.
    if (!editGLYear->hasFocus())
        editGLYear->setText(QString::number(GLYear));
    return true;
}

// Enter and the NoFocus buttons start an action without moving the focus, so the edit being typed
// in has had no FocusOut. This applies the same check before its value is used. The vendor edit
// needs none, being read-only.
bool TfrmAPChequeNew::leaveFocusedEdit() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == editDueDate || focus == editChequeDate)
        return parseDateEdit(static_cast<QLineEdit*>(focus));
    if (focus == editGLPeriod)
        return validatePeriodEdit();
    if (focus == editGLYear)
        return validateYearEdit();
    return true;
}

void TfrmAPChequeNew::dateEntered(QLineEdit* edit) {
    showDate(edit);
    edit->selectAll();
}

void TfrmAPChequeNew::dateLeft(QLineEdit* edit) {
    // After a refusal the typed text stays for correction; showDate would replace it with the old
    // date.
    if (parseDateEdit(edit))
        showDate(edit);
}

bool TfrmAPChequeNew::dateKey(QLineEdit* edit, QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Plain Enter is not handled here and goes on to the dialog, where it presses the default OK
    // button.
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        openCalendar(edit);
        return true;
    }
    if (event->text() != "+" && event->text() != "-")
        return false;
    // The step starts from what is on screen, so typed text is converted first. After a refusal
    // the key still counts as handled, which keeps the sign out of the text.
    if (!parseDateEdit(edit))
        return true;
    QDate& date = dateOf(edit);
    // With no date set, counting starts from today: "+" gives tomorrow and "-" yesterday.
    if (!date.isValid())
        date = QDate::currentDate();
    date = date.addDays(event->text() == "+" ? 1 : -1);
    // parseDateEdit set the period for the date before the step; the step may have crossed into
    // another period.
    if (edit == editChequeDate)
        SetPeriod();
    showDate(edit);
    return true;
}

void TfrmAPChequeNew::openCalendar(QLineEdit* edit) {
    // The focused edit may be a different one from the edit whose button was clicked. If its text
    // is refused, the calendar stays closed.
    if (!leaveFocusedEdit())
        return;
    auto& calendar = ui::singleInstance<shell::TfrmCalendar>("frmCalendar");
    calendar.setWindowTitle(
        edit == editDueDate ? _("Due Date") : (unitedStates() ? QString("Check Date") : _("Cheque Date")));
    calendar.SetDate(dateOf(edit).isValid() ? dateOf(edit) : QDate::currentDate());
    if (calendar.popUpUnder(ui::globalRect(*edit))) {
        dateOf(edit) = calendar.GetDate().date();
        if (edit == editChequeDate)
            SetPeriod();
    }
    edit->setFocus();
    // setFocus sends no FocusIn when the edit already has the focus, so the new date is shown
    // explicitly.
    dateEntered(edit);
}

void TfrmAPChequeNew::btnVendorClick(const QString& firstKey) {
    ui::PickRequest request;
    request.kind = "Vendor";
    request.caption = _("Vendor (") + cboCurrency->currentText() + ")";
    // Only vendors of the chosen currency are offered; with none chosen the filter reads
    // (CurrencyID = 0).
    request.baseFilter = QString("(CurrencyID = %1)").arg(SelectedCurrencyID());
    request.order = "VendorName1";
    request.allowSuspended = true;
    request.currentId = VendorID > 0 ? QVariant(VendorID) : QVariant();
    request.firstKey = firstKey;
    // Closing the picker without a choice leaves VendorID and the shown name as they were.
    if (const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*editVendor));
        chosen && !chosen->isNull()) {
        VendorID = chosen->toLongLong();
        engine::Query q(shell::shell().database());
        q.sql = {"SELECT VendorName FROM Vendor WHERE VendorID = :VendorID"};
        q.setParam("VendorID", VendorID);
        q.open();
        editVendor->setText(q.fieldByName("VendorName").asString());
    }
    editVendor->setFocus();
    editVendor->selectAll();
}

bool TfrmAPChequeNew::vendorKey(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Delete is tested before the typed-text branch, because its key event can carry character
    // 127, which would otherwise open the picker.
    if (event->key() == Qt::Key_Delete) {
        // Clearing the name and the ID together widens the batch to all vendors of the currency.
        editVendor->clear();
        VendorID = 0;
    } else if (event->key() == Qt::Key_Escape) {
        // swallowed: Escape does not close the dialog from here
    } else if (enter && (event->modifiers() & Qt::ControlModifier)) {
        btnVendorClick();
    } else if (!event->text().isEmpty() && event->text().at(0).unicode() >= 28) {
        // Character codes below 28 are control keys: Backspace is 8, Tab 9 and Enter 13, and they
        // keep their usual effect. "S" is 83, so it opens the picker and is handed over as the
        // first key.
        btnVendorClick(event->text());
    } else {
        return false;
    }
    return true;
}

// Installed on the five edits of the selection group. Returning true keeps an event from the edit;
// anything else goes on to its normal handling.
bool TfrmAPChequeNew::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr)
        return QDialog::eventFilter(watched, event);
    const bool isDate = edit == editDueDate || edit == editChequeDate;
    switch (event->type()) {
        case QEvent::FocusIn:
            if (isDate)
                dateEntered(edit);
            else if (edit == editGLYear && GLYear != 0)
                editGLYear->setText(QString::number(GLYear).right(2));
            // By now the text has its editing form, for example "25" for 2025, so the whole of it
            // is selected and typing replaces it. The vendor edit is left out, as it takes no
            // typing.
            if (edit != editVendor)
                edit->selectAll();
            break;
        case QEvent::FocusOut: {
            // Another window taking the focus (a message box, the calendar) is not leaving the edit.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // When FocusOut arrives, focusWidget already names the control gaining the focus.
            // Going to Cancel skips the checks, so a bad entry cannot keep the user from leaving
            // the dialog.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                QApplication::focusWidget() == btnCancel)
                break;
            ui::guarded([&] {
                if (isDate)
                    dateLeft(edit);
                else if (edit == editGLPeriod)
                    validatePeriodEdit();
                else if (edit == editGLYear)
                    validateYearEdit();
            });
            break;
        }
        case QEvent::KeyPress: {
            bool handled = false;
            ui::guarded([&] {
                auto* key = static_cast<QKeyEvent*>(event);
                // The && belongs to the second branch only: vendorKey runs just for the vendor
                // edit, and keys in the period and year edits are never handled here.
                handled = isDate ? dateKey(edit, key) : edit == editVendor && vendorKey(key);
            });
            if (handled)
                return true;
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (isDate) {
                ui::guarded([&] { openCalendar(edit); });
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // An event filter sees mouse events even for a disabled edit, since QWidget drops them
            // later, in its own event(). Without this test the picker would open in Single Payment
            // mode.
            if (edit == editVendor && grpSelection->isEnabled()) {
                ui::guarded([&] { btnVendorClick(); });
                return true;
            }
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAPChequeNew::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

// Period shares the final return with any value outside the cases, so the caller always gets a
// control to focus.
QWidget* TfrmAPChequeNew::controlAt(BatchFocus focus) const {
    switch (focus) {
        case BatchFocus::Currency:
            return cboCurrency;
        case BatchFocus::ChequeDate:
            return editChequeDate;
        case BatchFocus::Year:
            return editGLYear;
        case BatchFocus::Period:
            break;
    }
    return editGLPeriod;
}

qint64 TfrmAPChequeNew::checkedBank() {
    const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
    BatchWarningsAnswered answered;
    // Each round asks for the next objection. An accepted warning is noted in `answered` and the
    // checks run again: with a period warning and then a future-date warning, both accepted, the
    // third call can let the batch through.
    while (const auto refusal =
               checkBatchInputs({GLYear, GLPeriod}, ChequeDate, company, QDate::currentDate(), answered)) {
        QWidget* control = controlAt(refusal->focus);
        // A hard refusal ends the checks at once, while a warning can be overridden. Cancel is the
        // answer proposed for a warning.
        if (!refusal->warningOnly) {
            control->setFocus();
            ui::dialogs().error(refusal->message);
            return 0;
        }
        if (ui::dialogs().okCancel(refusal->message, ui::Answer::Cancel, _("Warning")) != ui::Answer::Ok) {
            control->setFocus();
            return 0;
        }
        (refusal->focus == BatchFocus::Period ? answered.period : answered.futureDate) = true;
    }
    // Looked up only after the other checks have passed. Since 0 means refusal to btnOKClick, a
    // missing bank is reported here and not passed on.
    const std::optional<qint64> bank = firstBankOfCurrency(shell::shell().database(), SelectedCurrencyID());
    if (!bank) {
        cboCurrency->setFocus();
        ui::dialogs().error(noBankMessage());
        return 0;
    }
    return *bank;
}

void TfrmAPChequeNew::runBatch(qint64 bankId) {
    const APPaymentBatchInput input{SelectedCurrencyID(), VendorID,           DueDate,
                                    ChequeDate,           {GLYear, GLPeriod}, bankId};
    APPaymentBatch::Outcome outcome;
    QString failure;
    {
        // The inner block ends the wait cursor before the message boxes below appear.
        ui::WaitCursor hourglass;
        ProgressBar1->show();
        try {
            // The callback receives invoice lines written so far and in total, not payments, so a
            // payment with many invoices moves the bar further.
            outcome = APPaymentBatch(shell::shell().database()).run(input, [this](int done, int total) {
                ProgressBar1->setMaximum(total);
                ProgressBar1->setValue(done);
            });
        } catch (const std::exception& e) {
            outcome.selected = 1;  // the run was under way: the dialog still closes with OK
            failure = ui::errorMessage(e);
        }
    }
    ui::dialogs().information(QString::number(outcome.created) + _(" payment(s) were created."));
    if (!failure.isEmpty())
        ui::dialogs().error(failure);
    // Rejected is returned only when no invoice was selected. If invoices were found but all
    // netted below zero, the result is still Accepted. Calling done() and not reject() keeps the
    // entered values, as nothing is restored from saved_.
    done(outcome.selected == 0 ? QDialog::Rejected : QDialog::Accepted);
}

void TfrmAPChequeNew::btnOKClick() {
    if (!leaveFocusedEdit())
        return;
    // A single payment needs no currency, period or bank check, as those serve only the batch.
    if (optSingleCheque->isChecked())
        return accept();
    // After a refusal the dialog stays open with the focus on the control concerned.
    if (const qint64 bank = checkedBank(); bank != 0)
        runBatch(bank);
}

void TfrmAPChequeNew::btnCancelClick() {
    reject();
}

void TfrmAPChequeNew::reject() {
    // Restores the snapshot taken by showEvent. The dialog object is reused, so abandoned entries
    // would otherwise appear the next time it opens.
    setValues(saved_);
    QDialog::reject();
}

int newAPPayments(QWidget& list) {
    auto& dialog = ui::singleInstance<TfrmAPChequeNew>("frmAPChequeNew");
    ui::placeOver(dialog, list);
    const int result = ui::dialogs().runModal(dialog);
    // A finished batch also answers Accepted, so the mode is tested too. It can be read after
    // closing because the dialog is kept.
    if (result == QDialog::Accepted && dialog.optSingleCheque->isChecked())
        ui::windowRegistry().openDocument("APCheque", 0);
    return result;
}

}  // namespace vorlix::payables
