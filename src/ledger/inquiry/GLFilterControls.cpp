/*
 * Builds the criteria controls inside a host dialog and steers them through one event filter and a
 * few signals. The account id lives in the dialog and is used by reference, while its number and
 * name live in the two read-only edits. Button clicks and keys lead to pickAccount or setAccount.
 * state() and setState() carry the whole content, which serves both the dialog's Cancel and
 * reset() here.
 */
#include "ledger/inquiry/GLFilterControls.h"

#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/inquiry/GLFilterSubAccountList.h"
#include "shell/services/CalendarForm.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace vorlix::ledger {

namespace {

using shell::lookUps;

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// The id is kept by reference, so writes by the dialog or its openers are seen here without a
// call, though the two edits keep their old text until setAccount runs.
GLFilterControls::GLFilterControls(QDialog& dialog, qint64& glAccountId, const QStringList& typeItems,
                                   std::function<void()> cancel)
    : QObject(&dialog), dialog_(dialog), glAccountId_(glAccountId), cancel_(std::move(cancel)) {
    editGLAccount = new QLineEdit(&dialog);
    editGLAccount->setObjectName("editGLAccount");
    editGLAccount->setFixedWidth(ui::scaled(80, shell::ScreenScale));
    editAccountName = new QLineEdit(&dialog);
    editAccountName->setObjectName("editAccountName");
    editAccountName->setMinimumWidth(ui::scaled(200, shell::ScreenScale));
    for (QLineEdit* edit : {editGLAccount, editAccountName}) {
        edit->setReadOnly(true);
        edit->installEventFilter(this);
    }
    btnGLAccount = button("...", "btnGLAccount", &dialog);
    btnGLAccount->setFixedWidth(ui::scaled(24, shell::ScreenScale));
    connect(btnGLAccount, &QPushButton::clicked, this, [this] { pickAccount(btnGLAccount, QChar()); });

    shell::TdmLookUps& lookups = lookUps();
    ui::DataSource* sources[] = {lookups.dsGLAcSub1, lookups.dsGLAcSub2, lookups.dsGLAcSub3};
    // Levels count from 1 outside and from 0 in the array, so index 0 becomes cboSubAccount1.
    for (int level = 0; level < 3; ++level) {
        cboSubAccount[level] = new GLFilterSubAccountList(*sources[level], &dialog);
        cboSubAccount[level]->setObjectName(QString("cboSubAccount%1").arg(level + 1));
        emptyOnDelete(*cboSubAccount[level]);
    }
    cboAccountType = new QComboBox(&dialog);
    cboAccountType->setObjectName("cboAccountType");
    cboAccountType->addItems(typeItems);
    cboAccountType->setCurrentIndex(-1);
    emptyOnDelete(*cboAccountType);
    // The activated signal comes from a user's choice, not from setCurrentIndex, so setState can
    // put back a type and an account without one emptying the other.
    connect(cboAccountType, &QComboBox::activated, this, [this] { setAccount({}); });

    year = new GLFilterNumberBox("Year", GLFilterNumberBox::yearRules(), &dialog);

    btnOK = button(_("OK"), "btnOK", &dialog);
    btnOK->setDefault(true);
    btnCancel = button(_("Cancel"), "btnCancel", &dialog);
    btnReset = button(_("&Reset"), "btnReset", &dialog);
    // The dialog itself is watched too, for Close, Escape and Alt.
    dialog.installEventFilter(this);
}

void GLFilterControls::addAccountRows(QFormLayout& form) {
    auto* account = new QHBoxLayout;
    account->setSpacing(2);
    account->addWidget(editGLAccount);
    account->addWidget(editAccountName, 1);
    account->addWidget(btnGLAccount);
    form.addRow(_("Account:"), account);
    form.addRow(_("Sub 1:"), cboSubAccount[0]);
    form.addRow(_("Sub 2:"), cboSubAccount[1]);
    form.addRow(_("Sub 3:"), cboSubAccount[2]);
    form.addRow(_("Type:"), cboAccountType);
}

void GLFilterControls::addYearRow(QFormLayout& form) {
    form.addRow(_("Year:"), year);
}

QHBoxLayout* GLFilterControls::buttonRow() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {btnOK, btnCancel, btnReset})
        row->addWidget(b);
    return row;
}

void GLFilterControls::emptyOnDelete(QComboBox& list) {
    list.installEventFilter(this);
}

AccountRef GLFilterControls::account() const {
    return {glAccountId_, editGLAccount->text(), editAccountName->text()};
}

void GLFilterControls::setAccount(const AccountRef& account) {
    glAccountId_ = account.id;
    editGLAccount->setText(account.number);
    editAccountName->setText(account.name);
    editAccountName->setCursorPosition(0);  // a long name shows its start
}

qint64 GLFilterControls::subAccountId(int level) const {
    // Level 1 reads index 0; a level outside 1 to 3 makes at() throw std::out_of_range.
    return cboSubAccount.at(level - 1)->subAccountId();
}

void GLFilterControls::setSubAccountId(int level, qint64 id) {
    cboSubAccount.at(level - 1)->setSubAccountId(id);
}

GLFilterControls::State GLFilterControls::state() const {
    return {cboAccountType->currentIndex(),
            year->state(),
            account(),
            {subAccountId(1), subAccountId(2), subAccountId(3)}};
}

void GLFilterControls::setState(const State& state) {
    cboAccountType->setCurrentIndex(state.type);
    year->setState(state.year);
    setAccount(state.account);
    for (int level = 1; level <= 3; ++level)
        setSubAccountId(level, state.subAccounts[level - 1]);
}

void GLFilterControls::reset() {
    // A default State holds type -1, All ticked and three zero sub-account ids.
    setState({});
    if (dialog_.isVisible())
        focusAccount();
}

bool GLFilterControls::prepareOK() {
    // An opener may have written the account id directly, leaving a type beside it. The account
    // wins, so the two do not reach the criteria together.
    if (glAccountId_ > 0)
        cboAccountType->setCurrentIndex(-1);
    return year->finishEditing();
}

void GLFilterControls::focusAccount() {
    editGLAccount->setFocus();
    editGLAccount->selectAll();
}

void GLFilterControls::pickAccount(QWidget* from, QChar firstKey) {
    // The picker is a shared instance, so its filter, order, account and first key are set anew on
    // each call rather than left from the last one.
    TfrmGLAccountSearch& picker = TfrmGLAccountSearch::instance();
    picker.setWindowTitle(_("GL Account"));
    ui::placeUnder(picker, ui::globalRect(*editGLAccount));
    picker.setBaseFilter(QString());
    // Opened from the number box the list is ordered by GLAccount, from the name box or the button
    // by AccountName1.
    picker.setOrder(from == editGLAccount ? "GLAccount" : "AccountName1");
    picker.SetGLAccountID(glAccountId_);
    picker.FirstKey = firstKey;
    // A dismissed picker leaves the account and the type untouched; just the focus handling below
    // still runs.
    if (ui::dialogs().runModal(picker) == QDialog::Accepted) {
        const qint64 id = picker.GetGLAccountID();
        // Without a positive id the name is left empty instead of being read from the picker's
        // current row.
        const QString name = id > 0 ? picker.tblGLAccnt.fieldByName("AccountName").asString() : QString();
        setAccount({id, picker.GetGLAccount(), name});
        // setAccount does not touch the type, so it has to be emptied separately.
        cboAccountType->setCurrentIndex(-1);
    }
    if (from == editAccountName)
        editAccountName->selectAll();
    else
        focusAccount();
}

// Returns true when the key is used up and must not reach the edit. Escape is among these, so in
// an account edit it does not travel on to the dialog.
bool GLFilterControls::accountKey(QLineEdit* edit, const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (key.key() == Qt::Key_Escape)
        return true;
    if (enter && (key.modifiers() & Qt::ControlModifier)) {
        pickAccount(edit, QChar());
        return true;
    }
    if (key.key() == Qt::Key_Delete) {
        setAccount({});
        return true;
    }
    const QString text = key.text();
    // Control characters and 127 are left out, so '1' (49) opens the picker with that key while
    // Tab (9) does not.
    if (text.size() == 1 && text[0].unicode() >= 28 && text[0].unicode() != 127) {
        pickAccount(edit, text[0]);
        return true;
    }
    // Plain Enter, Tab and the arrow keys go on, so Enter can still reach the default OK button.
    return false;
}

bool GLFilterControls::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &dialog_) {
        // cancel_ takes over the closing, so the event stops here. A Close event for a dialog
        // already hidden passes, which keeps cancel_ from running for it.
        if (event->type() == QEvent::Close && dialog_.isVisible()) {
            cancel_();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape)
                cancel_();
            // Both keys stop here; other keys continue to the dialog's own handling.
            return key == Qt::Key_Escape || key == Qt::Key_Alt;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
        return accountKey(edit, key);
    if (auto* list = qobject_cast<QComboBox*>(watched); list && key.key() == Qt::Key_Delete) {
        // Setting the index from code does not emit activated, so emptying the type list leaves
        // the account alone.
        list->setCurrentIndex(-1);
        return true;
    }
    return false;
}

}  // namespace vorlix::ledger
