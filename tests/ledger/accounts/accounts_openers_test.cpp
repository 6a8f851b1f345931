// The GL accounts list's Totals, History and Budget commands: the condition
// each writes into its inquiry window for the current account or sub-account,
// the filter dialog preset to match, and the rights they need.
#include "../gl_period_list_fixture.h"

#include "ledger/accounts/GLAccountsForm.h"
#include "ledger/inquiry/GLCriteriaFilterForm.h"
#include "ledger/inquiry/history/GLHistoryFilterForm.h"
#include "ledger/inquiry/history/GLHistoryForm.h"
#include "ledger/inquiry/history/GLHistoryRegistration.h"

#include <QComboBox>

namespace vorlix::ledger {
namespace {

// Opens the Totals, History and Budget windows from the accounts list and checks what each
// received. A test picks a list and a current row, runs the three commands, then reads the SQL
// condition and the filter dialog of each window. The commands act on the list's current row, so
// showList must come before runAllThree. The chart has two main accounts and two second-level
// sub-accounts, with actual and budget rows for both main accounts.
class AccountsOpeners : public test::GLPeriodListFixture {
  protected:
    AccountsOpeners() {
        registerGLHistoryWindows();
        addAccount(1, "1000", "Cash", 1);
        addAccount(2, "4000", "Rent", 4);
        addSubAccount(2, 7, "01", "North");
        addSubAccount(2, 8, "02", "South");
        for (const QString table : {"GLActual", "GLBudget"}) {
            addRow(table, 1, 2024, {}, {test::money(10)});
            addRow(table, 2, 2024, {}, {test::money(20)}, {}, 8);
        }
        list = new TfrmGLAccounts;
        ui::windowRegistry().add(list);  // the fixture frees it with the other windows
    }

    // Mode 0 shows the main accounts and modes 1 to 3 the sub-account lists. The change handler is
    // called directly, so that the table for the mode is in place before the row is looked up by
    // that list's own id field. The result of the lookup is ignored, which lets a test pass id 0
    // for an empty list.
    void showList(int mode, qint64 id) {
        list->cboSubaccount->setCurrentIndex(mode);
        list->cboSubaccountChange();
        list->shownTable().locate({ChartList{mode}.idField()}, {id});
    }
    // The order matters to the rights test, which expects the refusals in the sequence Totals,
    // History, Budget.
    void runAllThree() {
        list->mnuTotalsClick();
        list->mnuHistoryClick();
        list->mnuBudgetClick();
    }
    // Line 10 of the totals, history and budget queries.
    QStringList conditionLines() {
        return {window<GLPeriodListForm>("frmGLBalances").qryGLAccnt.sql[10],
                window<TfrmGLHistory>("frmGLHistory").qryGLHist.sql[10],
                window<GLPeriodListForm>("frmGLBudget").qryGLAccnt.sql[10]};
    }
    // Puts the preset criteria into one line. An unset id shows as 0 and an unset number as
    // nothing, which leaves two spaces in "account 0  subs 0/8/0".
    QString criteriaOf(const char* filterDialog) {
        const GLAccountCriteria c = window<GLCriteriaFilterForm>(filterDialog).criteria();
        return QString("account %1 %2 subs %3/%4/%5")
            .arg(c.account.id)
            .arg(c.account.number)
            .arg(c.subAccount1Id)
            .arg(c.subAccount2Id)
            .arg(c.subAccount3Id);
    }

    TfrmGLAccounts* list = nullptr;
};

TEST_F(AccountsOpeners, MainAccountsOpenEachWindowOnTheCurrentAccount) {
    showList(0, 2);
    runAllThree();
    // The condition must use the table alias of each query: G in totals and budget, H in history.
    EXPECT_EQ(conditionLines(), (QStringList{"WHERE (G.GLAccountID = 2)", "WHERE (H.GLAccountID = 2)",
                                             "WHERE (G.GLAccountID = 2)"}));
    EXPECT_EQ(criteriaOf("frmGLBalancesFilter"), "account 2 4000 subs 0/0/0");
    EXPECT_EQ(criteriaOf("frmGLBudgetFilter"), "account 2 4000 subs 0/0/0");
    EXPECT_EQ(window<TfrmGLHistoryFilter>("frmGLHistoryFilter").GLAccountID, 2);
    EXPECT_EQ(window<GLPeriodListForm>("frmGLBalances").currentAccountId(), 2);
    // With security off, none of the commands asks or reports anything.
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_F(AccountsOpeners, SubAccountListsFilterOnTheSubAccountOfTheirLevel) {
    showList(2, 8);
    runAllThree();
    // The column follows the level of the list: mode 2 gives SubAccount2ID, with the id of the
    // current sub-account.
    EXPECT_EQ(conditionLines(), (QStringList{"WHERE (SubAccount2ID = 8)", "WHERE (H.SubAccount2ID = 8)",
                                             "WHERE (SubAccount2ID = 8)"}));
    // A sub-account is not tied to a main account here, so the account part stays empty and just
    // the second of the three sub-account ids is set.
    EXPECT_EQ(criteriaOf("frmGLBalancesFilter"), "account 0  subs 0/8/0");
    EXPECT_EQ(criteriaOf("frmGLBudgetFilter"), "account 0  subs 0/8/0");
    EXPECT_TRUE(window<TfrmGLHistory>("frmGLHistory").mnuFilter->isChecked());
    EXPECT_EQ(ui::singleInstance<TfrmGLHistoryFilter>("frmGLHistoryFilter").criteria().subAccount2Id, 8);

    // The third list has no rows, so there is no current id to filter on. The conditions from the
    // earlier commands must be cleared, not kept.
    showList(3, 0);  // an empty list: every window shows everything
    runAllThree();
    EXPECT_EQ(conditionLines(), (QStringList{"", "", ""}));
    EXPECT_FALSE(window<TfrmGLHistory>("frmGLHistory").mnuFilter->isChecked());
}

TEST_F(AccountsOpeners, EachCommandNeedsItsWindowsRight) {
    engine::Table users(company.db(), "Users");
    users.open();
    users.insert();
    // The user row gets a name and nothing else, so no right is granted to this user.
    users.fieldByName("UserName").setValue("clerk");
    users.post();
    // This switch and the user name are shared state. The switch is turned off again before the
    // expectations, so that a failed check cannot leave it on for later tests.
    shell::SecurityActive = true;
    company.context().CurrentUserName = "clerk";
    // Main accounts and sub-accounts are both tried, since each kind of list must meet the same
    // check.
    for (int mode : {0, 2}) {
        showList(mode, mode == 0 ? 2 : 7);
        runAllThree();
    }
    shell::SecurityActive = false;
    const QStringList refusals{"error: clerk is not allowed access to GL Totals.",
                               "error: clerk is not allowed access to GL History.",
                               "error: clerk is not allowed access to GL Budget."};
    // Three refusals for each of the two modes, in the order of the commands.
    EXPECT_EQ(company.dialogs().log(), refusals + refusals);
    // A refused command must not leave a window behind, not even a hidden one in the registry.
    for (const char* name : {"frmGLBalances", "frmGLHistory", "frmGLBudget"})
        EXPECT_EQ(ui::windowRegistry().find(name), nullptr) << name;
}

}  // namespace
}  // namespace vorlix::ledger
