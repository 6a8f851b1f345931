// The budget list: its caption and rows while filtered, Delete with its
// question, Edit on an account without budget and on a budget deleted
// meanwhile, the export, and Find restricted to the filter.
#include "../gl_period_list_fixture.h"

#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/budget/GLBudgetAccountForm.h"
#include "ledger/budget/GLBudgetForm.h"
#include "ledger/inquiry/GLCriteriaFilterForm.h"
#include "ledger/inquiry/MyDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace vorlix::test {
namespace {

using ledger::GLAccountCriteria;
using ledger::TfrmGLBudget;

class GLBudgetList : public GLPeriodListFixture {
protected:
    // These rows give a list of four: Cash 2024, one row with an empty year for Sales, Rent 2023
    // and Rent 2024. The record counts in the tests build on that.
    GLBudgetList() {
        addAccount(1, "1000", "Cash", 1);
        addAccount(2, "4000", "Sales", 3);  // no budget
        addAccount(3, "5000", "Rent", 4);
        addRow("GLBudget", 1, 2024, money(1500), {money(1234.5), money(-20.25)});
        addRow("GLBudget", 3, 2023, QVariant(), {money(8)});
        addRow("GLBudget", 3, 2024, QVariant(), {money(10)});
    }
    // Without a year the criteria restrict the account type alone.
    static GLAccountCriteria revenueOrExpense(std::optional<int> year) {
        GLAccountCriteria criteria;
        criteria.accountType = ledger::TypeRevenueOrExpense;
        criteria.year = year;
        return criteria;
    }
    // The entry windows the list opened, oldest first.
    static QList<ledger::TfrmGLBudgetAccount*> entryWindows() {
        QList<ledger::TfrmGLBudgetAccount*> found;
        // The list does not return the windows it opens, so they are looked up in the registry;
        // the cast drops windows of other classes.
        for (QWidget* w : ui::windowRegistry().windows())
            if (auto* entry = qobject_cast<ledger::TfrmGLBudgetAccount*>(w))
                found << entry;
        return found;
    }
};

TEST_F(GLBudgetList, CaptionEndsFiltradoWhileAFilterApplies) {
    ledger::openGLBudget(revenueOrExpense(2024));
    auto& list = window<TfrmGLBudget>("frmGLBudget");
    EXPECT_EQ(list.windowTitle(), "GL Budget (Filtrado)");
    EXPECT_TRUE(list.imgFilterOff->isVisible());
    EXPECT_EQ(list.qryGLAccnt.recordCount(), 1);  // a year leaves out the accounts without budget

    // Removing the filter has to reset the caption, the menu check, the icon, the rows and the
    // criteria kept by the filter window, or they would disagree about what is listed.
    list.imgFilterOffClick();
    EXPECT_EQ(list.windowTitle(), "GL Budget");
    EXPECT_FALSE(list.mnuFilter->isChecked());
    EXPECT_FALSE(list.imgFilterOff->isVisible());
    EXPECT_EQ(list.qryGLAccnt.recordCount(), 4);
    EXPECT_FALSE(window<ledger::GLCriteriaFilterForm>("frmGLBudgetFilter").criteria().any());

    // The same list window is reused, so the reference taken above shows the new filter. The three
    // rows are Sales without a year, Rent 2023 and Rent 2024.
    ledger::openGLBudget(revenueOrExpense(std::nullopt));
    EXPECT_EQ(list.qryGLAccnt.recordCount(), 3);  // a type keeps the empty row of Sales
}

TEST_F(GLBudgetList, DeleteAsksAndCancelLeavesTheListAsItWas) {
    TfrmGLBudget list;
    list.locateAccount(1);
    // Added after the list was read, this row tells whether the list reads again: the count stays
    // 4 after Cancel and becomes 5 after the delete, as Cash keeps an empty row and Rent 2025
    // appears.
    addRow("GLBudget", 3, 2025, QVariant(), {money(1)});  // another user's, not yet listed

    company.dialogs().answer(ui::Answer::Cancel);
    list.mnuDeleteClick();
    EXPECT_EQ(company.dialogs().log(), QStringList{"okCancel: Delete 2024 budget for '1000: Cash'?"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLBudget WHERE GLAccountID = 1"), 1);
    EXPECT_EQ(list.qryGLAccnt.recordCount(), 4);  // not re-read
    EXPECT_EQ(list.currentAccountId(), 1);

    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLBudget WHERE GLAccountID = 1"), 0);
    EXPECT_EQ(list.qryGLAccnt.recordCount(), 5);
    EXPECT_EQ(list.currentAccountId(), 1);  // now the account's empty row
    EXPECT_TRUE(list.qryGLAccnt.fieldByName("GLYear").isNull());

    // The log still holds the earlier questions, so it is emptied before checking that none is
    // asked.
    company.dialogs().clearLog();
    list.mnuDeleteClick();  // no budget on the row: nothing to ask
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_F(GLBudgetList, EditOpensTheRowsBudgetOrANewOneForAnAccountWithout) {
    TfrmGLBudget list;
    list.locateAccount(2);
    list.mnuEditClick();
    list.locateAccount(1);
    list.mnuEditClick();

    const auto entries = entryWindows();
    // The second Edit opens its own window beside the first. The check must stop the test on
    // failure, since the entries are indexed below.
    ASSERT_EQ(entries.size(), 2);
    // For Sales the window starts a new record with the account already filled in; for Cash it
    // shows the stored budget without editing it.
    EXPECT_EQ(entries[0]->tblGLBudget.state(), engine::DatasetState::Insert);
    EXPECT_EQ(entries[0]->tblGLBudget.fieldByName("GLAccountID").asInteger(), 2);
    EXPECT_EQ(entries[1]->tblGLBudget.state(), engine::DatasetState::Browse);
    EXPECT_EQ(entries[1]->tblGLBudget.fieldByName("GLAccountID").asInteger(), 1);
    EXPECT_EQ(entries[1]->tblGLBudget.fieldByName("GLYear").asInteger(), 2024);
}

TEST_F(GLBudgetList, EditOfABudgetDeletedMeanwhileIsRefusedAndTheListReread) {
    TfrmGLBudget list;
    list.locateAccount(3);  // Rent 2023
    // Deletes directly in the database, so the list still shows Rent 2023 when Edit is chosen.
    engine::Query gone(company.db());
    gone.setSql("DELETE FROM GLBudget WHERE GLAccountID = 3 AND GLYear = 2023");
    gone.execSql();

    list.mnuEditClick();
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"error: This budget no longer exists: another user may have deleted it.\n"
                          "The list will be refreshed."});
    EXPECT_TRUE(entryWindows().isEmpty());
    // Cash, Sales and Rent 2024 remain. Rent gets no empty row because it still has a budget for
    // another year.
    EXPECT_EQ(list.qryGLAccnt.recordCount(), 3);
    EXPECT_EQ(list.qryGLAccnt.fieldByName("GLYear").asInteger(), 2024);  // the row now in its place
}

TEST_F(GLBudgetList, ExportWritesTheHeaderTheListedRowsAndDoubledQuotes) {
    addAccount(4, "1100", "Cash \"petty\"", 1);
    addRow("GLBudget", 4, 2024, money(1500), {money(1234.5), money(-20.25)});
    TfrmGLBudget list;
    QStringList lines = exportLines(list);
    // The header and five rows. Account 1100 sorts between 1000 and 4000, which puts it in
    // lines[2] and Sales in lines[3].
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(
        lines[0],
        "GLAccount,Sub1,Sub2,Sub3,AccountName,Sub1Name,Sub2Name,Sub3Name,AccountType,GLYear,OpeningBal,"
        "Period1,Period2,Period3,Period4,Period5,Period6,Period7,Period8,Period9,Period10,Period11,Period12,"
        "Total Change");
    // Ten commas stand for the empty periods 3 to 12. Total Change adds the periods without the
    // opening balance: 1234.5 - 20.25 = 1214.25, with 1500 left out.
    EXPECT_EQ(lines[2], "\"1100\",,,,\"Cash \"\"petty\"\"\",,,,Asset,2024,1500,1234.5,-20.25" +
                            QString(10, ',') + ",1214.25");
    // Fifteen empty columns: year, opening balance, twelve periods and the total.
    EXPECT_EQ(lines[3], "\"4000\",,,,\"Sales\",,,,Revenue" + QString(15, ','));

    list.applyFilter("WHERE (GLYear = 2023)");
    lines = exportLines(list);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("\"5000\",,,,\"Rent\",,,,Expense,2023,,8,")) << lines[1].toStdString();
}

TEST_F(GLBudgetList, FindOffersTheFilterTypeAndRefusesAnAccountOutsideTheList) {
    ledger::openGLBudget(revenueOrExpense(2024));
    auto& list = window<TfrmGLBudget>("frmGLBudget");
    // Holds what the picker showed while it was open, for checking after it has closed.
    struct Offer {
        QString baseFilter, order;
        QChar firstKey;
    } offer;
    // Queues the handler for the next modal dialog, so it must be called before Find is triggered.
    // The account is captured by value because the handler runs after this call has returned.
    const auto choose = [&](qint64 account) {
        company.dialogs().modal(QDialog::Accepted, [&offer, account](QDialog& d) {
            auto& picker = static_cast<ledger::TfrmGLAccountSearch&>(d);
            offer = {picker.BaseFilter, picker.tblGLAccnt.indexName(), picker.FirstKey};
            picker.SetGLAccountID(account);
        });
    };

    choose(2);  // Sales: no budget for 2024
    list.btnFindClick();
    // The picker is restricted by account type but not by year. Sales can therefore be chosen
    // although the list for 2024 does not hold it, which leads to the error and leaves the list on
    // Rent.
    EXPECT_EQ(offer.baseFilter, "((AccountType = 3) OR (AccountType = 4))");
    EXPECT_EQ(offer.order, "AccountName1");
    EXPECT_TRUE(offer.firstKey.isNull());
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'Sales' not found in list");
    EXPECT_EQ(list.currentAccountId(), 3);

    company.dialogs().clearLog();
    choose(3);
    QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    // sendEvent returns after the key has been handled, so the picker has been opened and closed
    // by the next line. A digit typed in the grid searches by account number and is handed on as
    // the first key, while the button searches by name.
    QApplication::sendEvent(list.TotalsGrid, &five);
    EXPECT_EQ(offer.order, "GLAccount");
    EXPECT_EQ(offer.firstKey, QChar('5'));
    EXPECT_EQ(company.dialogs().log(), QStringList{"runModal: frmGLAccountSearch"});
    EXPECT_EQ(list.currentAccountId(), 3);
}

}  // namespace
}  // namespace vorlix::test
