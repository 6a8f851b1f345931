/*
 * Builds the entry window of a main account on top of ChartEntryWindow and binds its controls to
 * the base's data source, so they show and edit the current record of table(). A change of account
 * type, or a move to another record, runs radioAccountTypeChange, which keeps the Retained
 * Earnings flag in step with the type. showEvent remembers the account number, and closing
 * compares it with the one then in the table to decide whether showStatementTip runs.
 */
#include "ledger/accounts/GLAccountForm.h"

#include "ledger/accounts/AccountTypes.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "engine/Query.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBMemo.h"
#include "ui/controls/DBRadioGroup.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QFormLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix::ledger {

TfrmGLAccount::TfrmGLAccount(TfrmGLAccounts* accounts, QWidget* parent)
    : ChartEntryWindow(ChartList{}, accounts, parent) {
    setObjectName("frmGLAccount");
    setWindowTitle(_("Account"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    auto* general = new QWidget;
    auto* form = new QFormLayout(general);
    // Returns the control with its own type, so one helper serves edits, check boxes, the radio
    // group and the memo. The controls start without a parent and get one when they are added to
    // the form or the tab.
    const auto bind = [this](auto* control, const char* field, const char* name) {
        control->setObjectName(name);
        control->setDataSource(&dataSource());
        control->setDataField(field);
        return control;
    };
    editGLAccount = bind(new ui::DBEdit, "GLAccount", "editGLAccount");
    chkSuspended = bind(new ui::DBCheckBox, "Suspended", "chkSuspended");
    chkSuspended->setText(C_("account", "Suspended"));
    chkSuspended->setToolTip(_("Check here to prevent further transactions from being entered"));
    editAccountName = bind(new ui::DBEdit, "AccountName", "editAccountName");
    radioAccountType = bind(new ui::DBRadioGroup, "AccountType", "radioAccountType");
    radioAccountType->setTitle(_("Type"));
    // Captions and stored values pair up by position: the first name of accountTypeNames() stores
    // 1, the fifth stores 5. Reordering the names would change the meaning of stored accounts.
    radioAccountType->setItems(accountTypeNames(), {"1", "2", "3", "4", "5"});
    chkRetainedEarnings = bind(new ui::DBCheckBox, "RetainedEarnings", "chkRetainedEarnings");
    chkRetainedEarnings->setText(_("Retained Earnings"));
    for (ui::DBEdit* edit : {editGLAccount, editAccountName}) {
        QFont bold = edit->font();
        bold.setBold(true);
        edit->setFont(bold);
    }
    form->addRow(_("Account no.:"), editGLAccount);
    form->addRow(QString(), chkSuspended);
    form->addRow(_("Name:"), editAccountName);
    form->addRow(radioAccountType);
    form->addRow(chkRetainedEarnings);
    PageControl1->addTab(general, _("General"));

    memoNotes = bind(new ui::DBMemo, "Notes", "memoNotes");
    PageControl1->addTab(memoNotes, _("Notes"));
    layout->addWidget(buildButtonPanel());

    // A null field is treated like a change of AccountType. Other fields, such as the
    // RetainedEarnings flag the handler itself writes, do not call it again.
    connect(&dataSource(), &ui::DataSource::recordChanged, this, [this](engine::Field* f) {
        if (f == nullptr || f->name() == "AccountType")
            radioAccountTypeChange();
    });
    connect(&dataSource(), &ui::DataSource::scrolled, this, &TfrmGLAccount::radioAccountTypeChange);
}

void TfrmGLAccount::radioAccountTypeChange() {
    engine::Table& t = table();
    if (!t.active())
        return;
    const bool equity = t.fieldByName("AccountType").asInteger() == Equity;
    // The flag is cleared only while the record is being edited or inserted, so just moving onto a
    // non-equity account writes nothing; the check box is still disabled.
    const bool editing = t.state() == engine::DatasetState::Edit || t.state() == engine::DatasetState::Insert;
    if (!equity && editing && t.fieldByName("RetainedEarnings").asBoolean())
        t.fieldByName("RetainedEarnings").setValue(false);
    chkRetainedEarnings->setEnabled(equity);
}

void TfrmGLAccount::showEvent(QShowEvent* event) {
    ChartEntryWindow::showEvent(event);
    ShownAccountNo = table().fieldByName("GLAccount").asString();
    radioAccountTypeChange();
}

// An account opened as "1000" and closed as "1010" brings the tip; a change of name alone does
// not, nor does a cancelled entry.
void TfrmGLAccount::closing() {
    if (accounts_ && !accounts_->StatementTipShown && !Cancelled &&
        table().fieldByName("GLAccount").asString() != ShownAccountNo)
        showStatementTip();
}

// Uses accounts_ without a test, so it relies on closing having checked it for null.
void TfrmGLAccount::showStatementTip() {
    engine::Query query(shell::shell().database());
    query.setSql("SELECT StmtID FROM FStmt TOP 1");
    query.open();
    if (!query.isEmpty())
        ui::dialogs().information(_("Tip: Remember to update any custom financial statements for new or changed account numbers.") +
                                  "\r\r" + _("You can use AutoCreate to recreate statements with the latest accounts") +
                                  "\r" + _("or you can modify more complex statements."));
    // Set even when no statement was found, so the query is not repeated for later windows of the
    // same accounts list.
    accounts_->StatementTipShown = true;
}

}  // namespace vorlix::ledger
