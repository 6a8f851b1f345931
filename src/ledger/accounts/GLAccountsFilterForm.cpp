/*
 * Turns a type and a suspension choice into a filter on the table of the accounts window it
 * belongs to. The controls themselves hold the state between uses: FormShow copies the choices
 * when the dialog appears, OK applies them, and Cancel restores the copy. Reset changes the
 * controls alone, so the list is unaffected until OK.
 */
#include "ledger/accounts/GLAccountsFilterForm.h"

#include "ledger/accounts/AccountTypes.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace vorlix::ledger {

TfrmGLAccountsFilter::TfrmGLAccountsFilter(TfrmGLAccounts& accounts, QWidget* parent)
    : QDialog(parent), accounts_(accounts) {
    setObjectName("frmGLAccountsFilter");
    setWindowTitle(_("GL Accounts Filter"));
    auto* form = new QFormLayout(this);
    cboAccountType = new QComboBox(this);
    cboAccountType->setObjectName("cboAccountType");
    cboAccountType->addItems(accountTypeNames());
    // Adding items to an empty combo box selects the first one; -1 puts it back to no type.
    cboAccountType->setCurrentIndex(-1);
    form->addRow(_("Type:"), cboAccountType);

    form->addRow(ui::makeYesNoAllBox(*this, C_("account", "Suspended"), C_("accounts", "All"),
                                     optSuspendedYes, optSuspendedNo, optSuspendedAll));
    form->addRow(ui::makeFilterButtonRow(*this, btnOK, btnCancel, btnReset));
    connect(btnOK, &QPushButton::clicked, this, &TfrmGLAccountsFilter::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmGLAccountsFilter::btnCancelClick);
    connect(btnReset, &QPushButton::clicked, this, &TfrmGLAccountsFilter::btnResetClick);
}

TfrmGLAccountsFilter* TfrmGLAccountsFilter::find() {
    return qobject_cast<TfrmGLAccountsFilter*>(ui::windowRegistry().find("frmGLAccountsFilter"));
}

// accounts_ is a reference and cannot be pointed at another window, so a dialog made for a
// different list is deleted and built anew. The new one is a child of its list window and is
// destroyed with it.
TfrmGLAccountsFilter& TfrmGLAccountsFilter::findOrCreate(TfrmGLAccounts& accounts) {
    if (TfrmGLAccountsFilter* existing = find(); existing && &existing->accounts_ == &accounts)
        return *existing;
    if (TfrmGLAccountsFilter* stale = find())
        delete stale;  // belonged to a list window that was replaced
    auto* dialog = new TfrmGLAccountsFilter(accounts, &accounts);
    ui::windowRegistry().add(dialog);
    return *dialog;
}

SuspendedChoice TfrmGLAccountsFilter::suspendedChoice() const {
    if (optSuspendedYes->isChecked())
        return SuspendedChoice::Yes;
    if (optSuspendedNo->isChecked())
        return SuspendedChoice::No;
    // Also the answer when no button is checked, so the suspension then sets no condition.
    return SuspendedChoice::All;
}

QString TfrmGLAccountsFilter::filterText() const {
    // The index is one less than the stored type: no choice (-1) gives 0, the third entry gives 3.
    return accountsFilterText(cboAccountType->currentIndex() + 1, suspendedChoice());
}

void TfrmGLAccountsFilter::FormShow() {
    shownType_ = cboAccountType->currentIndex();
    shownSuspended_ = suspendedChoice();
}

void TfrmGLAccountsFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmGLAccountsFilter::btnOKClick() {
    const QString filter = filterText();
    // With no condition the filter is only switched off; otherwise its text is set before it is
    // switched on. The tick in the list window follows in both cases.
    if (filter.isEmpty()) {
        accounts_.tblGLAccnt.setFiltered(false);
        accounts_.setFilterTick(false);
    } else {
        accounts_.tblGLAccnt.setFilter(filter);
        accounts_.tblGLAccnt.setFiltered(true);
        accounts_.setFilterTick(true);
    }
    accounts_.FormShow();
    // The dialog is kept, so the focus is set now for the next time it is shown.
    cboAccountType->setFocus();
    accept();
}

void TfrmGLAccountsFilter::btnCancelClick() {
    cboAccountType->setCurrentIndex(shownType_);
    (shownSuspended_ == SuspendedChoice::Yes  ? optSuspendedYes
     : shownSuspended_ == SuspendedChoice::No ? optSuspendedNo
                                              : optSuspendedAll)
        ->setChecked(true);
    cboAccountType->setFocus();
    // The base version is called by name, because this class's reject() calls btnCancelClick and
    // the two would recurse without end.
    QDialog::reject();
}

// Esc and the window's close button arrive here, so they restore the choices just as the Cancel
// button does.
void TfrmGLAccountsFilter::reject() {
    btnCancelClick();
}

void TfrmGLAccountsFilter::btnResetClick() {
    cboAccountType->setCurrentIndex(-1);
    optSuspendedAll->setChecked(true);
    // The focus is moved only while the dialog is on screen, so a reset of the hidden dialog
    // changes nothing but the choices.
    if (isVisible())
        cboAccountType->setFocus();
}

void TfrmGLAccountsFilter::keyPressEvent(QKeyEvent* event) {
    // Delete in the type box means "no type" and is not passed on to QDialog.
    if (event->key() == Qt::Key_Delete && cboAccountType->hasFocus()) {
        cboAccountType->setCurrentIndex(-1);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::ledger
