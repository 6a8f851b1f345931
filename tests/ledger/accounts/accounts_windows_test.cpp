// The chart of accounts windows: list filter, printing, pickers, entry and delete.
#include "../accounts_fixture.h"

#include "ledger/accounts/GLAccountForm.h"
#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/accounts/GLAccountSubSearchForm.h"
#include "ledger/accounts/GLAccountsFilterForm.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "ledger/accounts/GLAccountsReport.h"
#include "report/engine/ReportGenerator.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace vorlix;
using ledger::ChartList;

namespace {

// Drives the chart windows by calling their handlers directly and reading their tables, widgets,
// printed text and dialog log. Each test starts with a company holding four accounts, and the
// expected record counts depend on them. Windows and reports work on live tables: a choice in a
// dialog becomes a filter on the list's table, and a report takes its rows from the table it is
// given. Tests that lead to a question queue the answer before the handler that asks.
class AccountWindows : public ::testing::Test {
protected:
    // One asset, one revenue and two expense accounts, with just the last one suspended. A filter
    // by type and a filter by suspension therefore give different rows.
    AccountWindows() {
        addAccount(1, "1000", "Cash", 1, false);
        addAccount(2, "4000", "Sales", 3, false);
        addAccount(3, "5000", "Rent", 4, false);
        addAccount(4, "5100", "Old rent", 4, true);
    }
    void addAccount(qint64 id, const QString& number, const QString& name, int type, bool suspended) {
        engine::Table t(company.db(), "GLAccnt");
        t.open();
        // The values go in by column position, so their order must match the columns of GLAccnt.
        t.appendRecord({id, number, name, QVariant(), type, false, suspended});
    }
    test::TestCompany company;
};

TEST_F(AccountWindows, FilterDialogBuildsTheListFilterAndCancelRestoresChoices) {
    ledger::TfrmGLAccounts list;
    auto& filter = ledger::TfrmGLAccountsFilter::findOrCreate(list);
    // The choices present when the dialog is shown are the ones Cancel goes back to, so this call
    // must come before each round of changes.
    filter.FormShow();
    // The box counts from 0 and the types from 1, so index 3 stands for type 4.
    filter.cboAccountType->setCurrentIndex(3);  // Expense
    filter.optSuspendedNo->setChecked(true);
    filter.btnOKClick();
    // Both conditions apply together: of the two expense accounts, Old rent is suspended, which
    // leaves Rent.
    EXPECT_EQ(list.tblGLAccnt.filter(), "(AccountType = 4) AND (Suspended <> true)");
    EXPECT_EQ(list.tblGLAccnt.recordCount(), 1);
    EXPECT_EQ(list.windowTitle(), "GL Accounts (Filtered)");

    filter.FormShow();
    // Index -1 means no type is chosen, so the type condition drops out of the text.
    filter.cboAccountType->setCurrentIndex(-1);
    filter.optSuspendedYes->setChecked(true);
    EXPECT_EQ(filter.filterText(), "(Suspended = true)");
    filter.btnCancelClick();
    // Cancel puts back the choices of the last OK, not the empty state of a new dialog.
    EXPECT_EQ(filter.cboAccountType->currentIndex(), 3);
    EXPECT_TRUE(filter.optSuspendedNo->isChecked());

    filter.btnResetClick();
    filter.btnOKClick();
    // With nothing chosen the filter is switched off and the title loses its mark.
    EXPECT_FALSE(list.tblGLAccnt.filtered());
    EXPECT_EQ(list.windowTitle(), "GL Accounts");
}

// "Suspended" and "All" of accounts are feminine in Spanish; of items or parties they are not.
TEST_F(AccountWindows, SpanishSuspendedAgreesWithTheAccount) {
    // The windows take their texts when they are built, so the language has to be set before. It
    // is set back to English before the checks, so that a failure does not leave later tests in
    // Spanish.
    ui::setLanguage("es");
    ledger::TfrmGLAccounts list;
    auto& filter = ledger::TfrmGLAccountsFilter::findOrCreate(list);
    ledger::TfrmGLAccount entry(&list);
    ui::setLanguage("en");
    EXPECT_EQ(filter.findChild<QGroupBox*>()->title(), "Suspendida");
    EXPECT_EQ(filter.optSuspendedAll->text(), "Todas");
    EXPECT_EQ(entry.chkSuspended->text(), "Suspendida");
}

TEST_F(AccountWindows, SortedColumnTitleIsBoldAlsoOnSubAccountListsAndFirstShowFitsTwelveRows) {
    ledger::TfrmGLAccounts list;
    // Reads the font the header model gives for a column. Column 0 is the number and column 1 the
    // name.
    const auto bold = [&](int column) {
        return list.DBGrid1->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_TRUE(bold(0));
    list.mnuSortNameClick();
    EXPECT_FALSE(bold(0));
    EXPECT_TRUE(bold(1));
    list.cboSubaccount->setCurrentIndex(2);
    list.cboSubaccountChange();
    EXPECT_TRUE(bold(1)) << "the name order stays, with its title";
    list.show();
    // The size of the grid is settled while the events of the first show are handled, so it is
    // measured after this.
    QApplication::processEvents();
    // The height must match exactly twelve rows of the default height, with no part of a
    // thirteenth.
    EXPECT_EQ(list.DBGrid1->viewport()->height(), 12 * list.DBGrid1->verticalHeader()->defaultSectionSize());
}

TEST_F(AccountWindows, PrintedSubAccountListHasItsTitleAndTwoColumns) {
    engine::Table sub(company.db(), "GLAcSub3");
    sub.open();
    sub.appendRecord({1, "10", "Branch", false});
    ledger::TrptGLAccounts report(ChartList{3}, sub);
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_TRUE(page.contains("GL Accounts: Subaccount 3")) << page.toStdString();
    EXPECT_TRUE(page.contains("Sub3 no.")) << page.toStdString();
    EXPECT_TRUE(page.contains("Branch"));
    // Sub-accounts have no account type, so that column must not be printed.
    EXPECT_FALSE(page.contains("Type"));
}

TEST_F(AccountWindows, PrintedMainListFollowsTheListFilterAndOrder) {
    ledger::TfrmGLAccounts list;
    list.mnuSortNameClick();
    list.tblGLAccnt.setFilter("(AccountType = 4)");
    list.tblGLAccnt.setFiltered(true);
    // The report gets the list's own table, and with it the filter and the name order set above.
    ledger::TrptGLAccounts report(ChartList{}, list.tblGLAccnt);
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_FALSE(page.contains("Cash"));
    // In name order Old rent comes before Rent, while in number order 5000 would come before 5100.
    // The search is case-sensitive, so "Rent" does not match inside "Old rent". A match at the end
    // of a line is preferred, and the last match is used when there is none.
    EXPECT_LT(page.indexOf("Old rent"), page.indexOf("Rent\n") == -1 ? page.lastIndexOf("Rent") : page.indexOf("Rent\n"));
    // The type is printed as its name, not as the stored 4.
    EXPECT_TRUE(page.contains("Expense"));
}

TEST_F(AccountWindows, PickerTypeNarrowsTheBaseFilterAndDeleteReturnsToIt) {
    ledger::TfrmGLAccountSearch picker;
    // The base filter is set by the caller of the picker and leaves just the Sales account.
    picker.setBaseFilter("(AccountType = 3)");
    picker.SetGLAccountID(0);
    EXPECT_EQ(picker.tblGLAccnt.recordCount(), 1);
    picker.cboAccountType->setCurrentIndex(3);  // Expense
    picker.cboAccountTypeClick();
    // The chosen type is added to the base filter and does not replace it. No account is both
    // revenue and expense, so the list is empty and the id is 0.
    EXPECT_EQ(picker.tblGLAccnt.recordCount(), 0);
    EXPECT_EQ(picker.GetGLAccountID(), 0);
    // Delete in the type box removes the chosen type, and the base filter applies alone again.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(picker.cboAccountType, &del);
    EXPECT_EQ(picker.tblGLAccnt.filter(), "(AccountType = 3)");
    EXPECT_EQ(picker.tblGLAccnt.recordCount(), 1);
    EXPECT_EQ(picker.GetGLAccount(), "4000");
}

TEST_F(AccountWindows, PickerSearchIsCaseSensitiveByNumberAndNotByName) {
    addAccount(5, "B100", "bank", 1, false);
    ledger::TfrmGLAccountSearch picker;
    // The return value tells whether a row was found. The number B100 is not found by a small b.
    EXPECT_FALSE(picker.findKeyPress(picker.editFindGLAccount, 'b'));
    EXPECT_TRUE(picker.findKeyPress(picker.editFindGLAccount, 'B'));
    EXPECT_EQ(picker.GetGLAccountID(), 5);
    picker.editFindGLAccount->clear();
    EXPECT_TRUE(picker.findKeyPress(picker.editFindAccountName, 'R'));
    EXPECT_EQ(picker.GetGLAccount(), "5000");
}

TEST_F(AccountWindows, SubAccountPickerReturnsNullWhenUnticked) {
    engine::Table sub(company.db(), "GLAcSub2");
    sub.open();
    sub.appendRecord({7, "10", "Branch", false});
    ledger::TfrmGLAccountSubSearch picker;
    picker.showList(2);
    picker.SetSubAccountID(7);
    EXPECT_TRUE(picker.chkSubUsed->isChecked());
    EXPECT_EQ(picker.GetSubAccountID(), QVariant(qint64(7)));
    // Unticking the box is enough to give null, even though a sub-account was set just before.
    picker.chkSubUsed->setChecked(false);
    EXPECT_TRUE(picker.GetSubAccountID().isNull());
    // It works the other way too: setting a null id clears the tick.
    picker.SetSubAccountID(QVariant());
    EXPECT_FALSE(picker.chkSubUsed->isChecked());
}

TEST_F(AccountWindows, EntryWindowShowsTheFirstMissingValueAndStaysOpen) {
    ledger::TfrmGLAccounts list;
    auto* entry = new ledger::TfrmGLAccount(&list);
    entry->startInsert();
    entry->show();
    entry->table().fieldByName("GLAccount").setValue("6000");
    // Name and type are both missing, and the message names the first of them. The window stays
    // open, so the test can go on filling the same row.
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Account Name' must have a value");
    EXPECT_TRUE(entry->isVisible());
    entry->table().fieldByName("AccountName").setValue("Wages");
    entry->table().fieldByName("AccountType").setValue(4);
    EXPECT_TRUE(entry->btnOKClick());
    // After saving, the list stands on the new account. Its id is one above the largest existing
    // id, 4.
    EXPECT_EQ(list.tblGLAccnt.fieldByName("GLAccount").asString(), "6000");
    EXPECT_EQ(list.tblGLAccnt.fieldByName("GLAccountID").asInteger(), 5);
}

TEST_F(AccountWindows, RetainedEarningsGoesWhenTheTypeLeavesEquity) {
    ledger::TfrmGLAccounts list;
    auto* entry = new ledger::TfrmGLAccount(&list);
    entry->startInsert();
    // Type 5 is equity, the type for which the retained earnings box is enabled.
    entry->table().fieldByName("AccountType").setValue(5);
    entry->table().fieldByName("RetainedEarnings").setValue(true);
    EXPECT_TRUE(entry->chkRetainedEarnings->isEnabled());
    // Changing the field alone must clear the flag and disable the box, with no click on the box.
    entry->table().fieldByName("AccountType").setValue(1);
    EXPECT_FALSE(entry->table().fieldByName("RetainedEarnings").asBoolean());
    EXPECT_FALSE(entry->chkRetainedEarnings->isEnabled());
    entry->btnCancelClick();
}

TEST_F(AccountWindows, ListDeleteAsksThenRefusesAnAccountInUse) {
    engine::Query q(company.db());
    // A journal line that refers to account 1 makes that account one in use.
    q.setSql("INSERT INTO JVDet (JVID, Seq, GLAccountID) VALUES (1, 1, 1)");
    q.execSql();
    ledger::TfrmGLAccounts list;
    list.locateAccount(1);
    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    // The question comes first and the check for use after it, so a refused delete gives two
    // entries in the log.
    EXPECT_EQ(company.dialogs().log(),
              (QStringList{"okCancel: Delete '1000: Cash'?",
                           "error: Unable to delete '1000: Cash'...\rJV(s) exist for this account"}));
    list.locateAccount(2);
    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    // Account 2 has no such line and is deleted, which leaves three of the four.
    EXPECT_EQ(list.tblGLAccnt.recordCount(), 3);
}

}  // namespace
