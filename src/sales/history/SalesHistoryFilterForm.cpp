/*
 * Collects the choices that narrow the sales history and hands them to the history window as one
 * SalesSelection. A showing begins by filling the lists and remembering the state, which Cancel
 * puts back. OK finishes pending edits, finds or creates the history window, applies the selection
 * and closes the dialog only if that worked. The openers take the same OK path without showing the
 * dialog: they reset it, set a customer or item and call btnOKClick themselves.
 */
#include "sales/history/SalesHistoryFilterForm.h"

#include "ledger/inquiry/GLFilterNumberBox.h"
#include "sales/history/SalesHistoryForm.h"
#include "shell/ShellContext.h"
#include "shell/lists/ChoiceEdit.h"
#include "shell/services/RangeDateEdit.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::sales {

// What Cancel returns to: the state of the inputs as it was taken in showEvent. Defined here so
// the header needs only the forward declaration.
struct TfrmSalesHistoryFilter::Shown {
    SalesSelectionControls::Snapshot controls;
    ledger::GLFilterNumberBox::State year, period;
    QString invoiceNo;
};

TfrmSalesHistoryFilter::TfrmSalesHistoryFilter()
    : QueryListFilterDialog("frmSalesHistoryFilter", _("Sales History Filter")),
      saved_(std::make_unique<Shown>()) {
    controls = new SalesSelectionControls(*this);
    year = new ledger::GLFilterNumberBox("Year", ledger::GLFilterNumberBox::yearRules(), this);
    period = new ledger::GLFilterNumberBox("Period", ledger::GLFilterNumberBox::periodRules(), this);
    editInvoiceNo = new QLineEdit(this);
    editInvoiceNo->setObjectName("editInvoiceNo");
    editInvoiceNo->setMaxLength(10);

    // Year and period on one side, dates on the other: choosing one clears the other.
    for (ledger::GLFilterNumberBox* box : {year, period}) {
        // textEdited and clicked report the user's own input, not values set by code, so setting
        // the box to All when a date is typed does not come back here and clear that date.
        connect(box->edit, &QLineEdit::textEdited, controls, &SalesSelectionControls::clearDates);
        connect(box->btnUp, &QToolButton::clicked, controls, &SalesSelectionControls::clearDates);
        connect(box->btnDown, &QToolButton::clicked, controls, &SalesSelectionControls::clearDates);
        // clicked arrives after the box has changed. Dates are cleared only when All was just
        // taken off, because then a year or period starts to count; ticking All leaves them alone.
        connect(box->chkAll, &QCheckBox::clicked, this, [this, box] {
            if (!box->all())
                controls->clearDates();
        });
    }
    // The other direction of the rule: a typed date puts both year and period back to All.
    connect(controls, &SalesSelectionControls::datesTyped, this, [this] {
        year->setAll();
        period->setAll();
    });
    // Leaving a half-typed date for Cancel or Reset must not read it, since both buttons throw the
    // typed text away.
    for (shell::RangeDateEdit* date : {controls->dateFrom, controls->dateTo})
        date->skipReading = [this] { return btnCancel->hasFocus() || btnReset->hasFocus(); };

    auto* grid = new QGridLayout;
    // Shared by addRow and addPair, which both move it on by one, so the order of the calls below
    // is the order on screen.
    int row = 0;
    const auto addRow = [&](const QString& caption, QWidget* input) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        // The input spans the three columns right of the caption, matching the input, caption,
        // input of a paired row.
        grid->addWidget(input, row++, 1, 1, 3);
    };
    addRow(_("Salesman:"), controls->cboSalesman);
    addRow(_("Customer:"), controls->customer);
    addRow(_("Item Type:"), controls->cboItemType);
    addRow(_("Subtype:"), controls->cboItemSubtype);
    addRow(_("Item:"), controls->item);
    addRow(_("Country:"), controls->editCountry);
    const auto addPair = [&](const QString& left, QWidget* leftInput, const QString& right,
                             QWidget* rightInput) {
        grid->addWidget(new QLabel(left, this), row, 0);
        grid->addWidget(leftInput, row, 1);
        auto* label = new QLabel(right, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 2);
        grid->addWidget(rightInput, row++, 3);
    };
    addPair(_("Year:"), year, _("Period:"), period);
    addPair(_("From:"), controls->dateFrom, _("To:"), controls->dateTo);
    addRow(_("Invoice no.:"), editInvoiceNo);
    // Room for about twelve digits, a little more than the ten characters the edit accepts.
    editInvoiceNo->setMaximumWidth(editInvoiceNo->fontMetrics().horizontalAdvance('0') * 12);
    grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance('0') * 18);
    grid->setColumnMinimumWidth(3, fontMetrics().horizontalAdvance('0') * 18);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    btnReset = buttons->addButton(_("&Reset"), QDialogButtonBox::ResetRole);
    btnOK->setObjectName("btnOK");
    btnCancel->setObjectName("btnCancel");
    btnReset->setObjectName("btnReset");
    btnOK->setDefault(true);
    // Drops any connection from the button box to the dialog, so that closing is left to the
    // handlers below. OK must be able to keep the dialog open when an input or the query is
    // refused.
    disconnect(buttons, nullptr, this, nullptr);
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmSalesHistoryFilter::btnCancelClick);
    connect(btnReset, &QPushButton::clicked, this, &TfrmSalesHistoryFilter::btnResetClick);

    // Tab goes down the rows as laid out, the buttons last.
    const QList<QWidget*> order = {controls->cboSalesman,
                                   controls->customer->edit,
                                   controls->cboItemType,
                                   controls->cboItemSubtype,
                                   controls->item->edit,
                                   controls->editCountry,
                                   year->edit,
                                   year->chkAll,
                                   period->edit,
                                   period->chkAll,
                                   controls->dateFrom->edit,
                                   controls->dateTo->edit,
                                   editInvoiceNo,
                                   btnOK,
                                   btnCancel,
                                   btnReset};
    // setTabOrder links two neighbours at a time, so the loop starts at the second widget and
    // chains each one to the one before it.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addWidget(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Has to be defined where Shown is complete, because the unique_ptr deletes one here.
TfrmSalesHistoryFilter::~TfrmSalesHistoryFilter() = default;

// The shared controls give salesman, customer, item, type, country and dates; year, period and
// invoice number belong to this dialog and are added on top.
SalesSelection TfrmSalesHistoryFilter::selection() const {
    SalesSelection s = controls->selection();
    s.year = year->value();
    s.period = period->value();
    s.invoiceNo = editInvoiceNo->text();
    return s;
}

void TfrmSalesHistoryFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The lists are filled before the snapshot is taken, so the remembered state belongs to the
    // lists the user now sees.
    controls->fillLists();
    *saved_ = {controls->snapshot(), year->state(), period->state(), editInvoiceNo->text()};
    controls->cboSalesman->setFocus();
}

void TfrmSalesHistoryFilter::btnOKClick() {
    // Enter fires OK without leaving the edit: what it holds is taken over first.
    if (!year->finishEditing() || !period->finishEditing())
        return;
    // Only the date edit that still has the focus needs this; one that was left before has been
    // read on leaving.
    for (shell::RangeDateEdit* date : {controls->dateFrom, controls->dateTo})
        if (date->edit->hasFocus())
            date->parse();
    ui::WaitCursor hourglass;
    // The cast gives null when the registry returns no window or one of another class. In that
    // case, or when the query was refused, the dialog stays as it is, so the user can change the
    // choices and press OK again.
    auto* history = qobject_cast<TfrmSalesHistory*>(ui::windowRegistry().findOrCreate("frmSalesHistory"));
    if (history == nullptr || !history->applySelection(selection()))
        return;
    history->bringUp();
    // An opener gets here with the dialog hidden; there is then no focus to move and nothing to
    // accept.
    if (isVisible()) {
        controls->cboSalesman->setFocus();
        accept();
    }
}

// Undoes what was changed since the last showing, including a Reset pressed in between. The
// history window is not involved.
void TfrmSalesHistoryFilter::btnCancelClick() {
    controls->restore(saved_->controls);
    year->setState(saved_->year);
    period->setState(saved_->period);
    editInvoiceNo->setText(saved_->invoiceNo);
    controls->cboSalesman->setFocus();
    reject();
}

// Also runs on a hidden dialog, from the menu or an opener, hence the visibility test before the
// focus is moved. The snapshot is left alone, so Cancel can still undo a Reset.
void TfrmSalesHistoryFilter::btnResetClick() {
    controls->reset();
    year->setAll();
    period->setAll();
    editInvoiceNo->clear();
    if (isVisible())
        controls->cboSalesman->setFocus();
}

// Whether the dialog existed before makes no difference: a new one is reset as well.
void TfrmSalesHistoryFilter::resetFromMenu(bool) {
    btnResetClick();
}

// Gives the base class's function of the same name this dialog's window name.
void TfrmSalesHistoryFilter::resetQuietly() {
    QueryListFilterDialog::resetQuietly("frmSalesHistoryFilter");
}

// Readies browser and dialog for a preset. The reset comes first so that choices left from an
// earlier use do not narrow the new request; a dialog created only by the last line has none to
// clear.
TfrmSalesHistoryFilter& TfrmSalesHistoryFilter::preparedForOpener() {
    ui::windowRegistry().findOrCreate("frmSalesHistory");
    resetQuietly();
    return ui::singleInstance<TfrmSalesHistoryFilter>("frmSalesHistoryFilter");
}

void TfrmSalesHistoryFilter::applyPreset(qint64 customerId, qint64 itemId) {
    // An id of 0 means not given and leaves that picker as the reset left it.
    if (customerId != 0)
        controls->customer->setId(customerId);
    if (itemId != 0)
        controls->item->setId(itemId);
    // For openOnItem(42) the selection now holds itemId 42 and no year, so the item's lines of
    // every year are asked for.
    year->setAll();
    // Called directly rather than through the button, so it needs the same guard as the button's
    // connection.
    ui::guarded([this] { btnOKClick(); });
}

void TfrmSalesHistoryFilter::showCentred() {
    // rect().center() is half the dialog's size, so the two centres meet: with 1920 x 1040
    // available from 0,0 and a 400 x 300 dialog, (959, 519) - (199, 149) puts the corner at (760,
    // 370). Without a primary screen the position is left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui::dialogs().runModal(*this);
    // runModal comes back once the dialog is closed. The history window is looked up by name at
    // that point, and one that is not visible, as after Cancel on a fresh window, is not
    // activated.
    if (QWidget* history = ui::windowRegistry().find("frmSalesHistory"); history && history->isVisible())
        history->activateWindow();
}

void TfrmSalesHistoryFilter::openOnItem(qint64 itemId) {
    // Checked before anything else, so without the right neither window is created or reset.
    if (!shell::shell().HasAccess("SalesHistory", _("Sales History")))
        return;
    ui::WaitCursor hourglass;
    preparedForOpener().applyPreset(0, itemId);
}

void TfrmSalesHistoryFilter::openOnCustomer(qint64 customerId) {
    if (!shell::shell().HasAccess("SalesHistory", _("Sales History")))
        return;
    ui::WaitCursor hourglass;
    // The arguments go customer first, item second; 0 marks the one not asked for.
    preparedForOpener().applyPreset(customerId, 0);
}

// Both ids at 0 means the caller has nothing to narrow by, so the user chooses in the dialog; with
// at least one id it is applied unseen.
void TfrmSalesHistoryFilter::presetAndApply(qint64 customerId, qint64 itemId) {
    TfrmSalesHistoryFilter& filter = preparedForOpener();
    if (customerId == 0 && itemId == 0)
        filter.showCentred();
    else
        filter.applyPreset(customerId, itemId);
}

}  // namespace vorlix::sales
