// GL totals: the row of an account without totals, the period columns in the
// three Data modes, the sort orders, the opener's filter line and the budget
// drill-down that carries the filter over.
#include "../gl_period_list_fixture.h"

#include "ledger/inquiry/periods/GLBalancesForm.h"
#include "ledger/budget/GLBudgetForm.h"
#include "ledger/inquiry/GLCriteriaFilterForm.h"
#include "ledger/inquiry/MyDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QFont>
#include <QToolButton>

namespace vorlix::test {
namespace {

using ledger::GLAccountCriteria;
using ledger::GLDataMode;
using ledger::TfrmGLBalances;

// Ids and account numbers do not run in parallel: id 4 is number 3000 and id 3 is number 5000. By
// number the five rows are 1000 for 2021, 1000 for 2022, 2000, 3000 and 5000, which the export
// test relies on.
class GLTotals : public GLPeriodListFixture {
protected:
    GLTotals() {
        addAccount(1, "1000", "Cash", 1);
        addAccount(2, "2000", "Loan", 2);
        addAccount(3, "5000", "Rent", 4);
        addAccount(4, "3000", "Capital", 5);  // no totals
        addRow("GLActual", 1, 2021, money(100), {money(50)});
        addRow("GLActual", 1, 2022, QVariant(), {money(5)});
        addRow("GLActual", 2, 2021, money(0), {money(100), money(-100)});
        addRow("GLActual", 3, 2021, QVariant(), {money(10), money(20)});
    }
    // "period 1, 2, 3 | total change" of the account's first row, as shown.
    static QString shown(TfrmGLBalances& list, qint64 account) {
        // Moves the current row. Account 1 has two years and the first, 2021, is the one read.
        // Blank periods still leave their separator, so {"50.00", "", ""} reads as "50.00" and
        // three spaces before the bar.
        list.locateAccount(account);
        QStringList periods;
        for (int k = 1; k <= 3; ++k)
            periods << list.qryGLAccnt.fieldByName(QString("Period%1").arg(k)).displayText();
        return periods.join(' ') + " | " + list.qryGLAccnt.fieldByName("AmountTot").displayText();
    }
    static bool boldTitle(TfrmGLBalances& list, int column) {
        return list.TotalsGrid->model()
            ->headerData(column, Qt::Horizontal, Qt::FontRole)
            .value<QFont>()
            .bold();
    }
};

TEST_F(GLTotals, AccountWithoutTotalsShowsOneBlankRowInEveryModeAndExportsEmptyFields) {
    TfrmGLBalances list;
    for (GLDataMode mode : {GLDataMode::Auto, GLDataMode::Balance, GLDataMode::NetChange}) {
        list.setDataMode(mode);
        // Located again after each mode change, so that the checks read the row of this account
        // whatever the refresh did.
        list.locateAccount(4);
        EXPECT_TRUE(list.qryGLAccnt.fieldByName("GLYear").isNull());
        for (int k = 1; k <= 12; ++k)
            EXPECT_TRUE(list.qryGLAccnt.fieldByName(QString("Period%1").arg(k)).isNull())
                << ledger::dataModeName(mode).toStdString() << " period " << k;
        EXPECT_TRUE(list.qryGLAccnt.fieldByName("AmountTot").isNull());
    }
    const QStringList lines = exportLines(list);
    ASSERT_EQ(lines.size(), 6);  // the header and five rows
    // The fifteen commas stand for empty year, opening balance, twelve periods and total. In the
    // last line ten commas cover periods 3 to 12 before the total of 30.
    EXPECT_EQ(lines[4], "\"3000\",,,,\"Capital\",,,,Equity" + QString(15, ','));
    // The stored amounts, whatever the Data mode.
    EXPECT_EQ(lines[5], "\"5000\",,,,\"Rent\",,,,Expense,2021,,10,20" + QString(10, ',') + ",30");
}

TEST_F(GLTotals, PeriodsAreBalancesOrNetChangesByModeAndAccountType) {
    // The total change leaves out the opening balance: account 1 shows 50.00 beside balances of
    // 150.00, and the figure is the same in each mode.
    const struct {
        GLDataMode mode;
        qint64 account;
        const char* expected;
    } cases[] = {
        // Opening 100 and 50 in period 1: the balance stays 150 while nothing else moves.
        {GLDataMode::Auto, 1, "150.00 150.00 150.00 | 50.00"},
        {GLDataMode::Balance, 1, "150.00 150.00 150.00 | 50.00"},
        {GLDataMode::NetChange, 1, "50.00   | 50.00"},
        // 100 then -100: a balance of exactly 0 with an amount shows, without one it is blank.
        {GLDataMode::Auto, 2, "100.00 0.00  | 0.00"},
        {GLDataMode::NetChange, 2, "100.00 100.00CR  | 0.00"},
        // An expense account shows its net changes in Auto mode.
        {GLDataMode::Auto, 3, "10.00 20.00  | 30.00"},
        {GLDataMode::Balance, 3, "10.00 30.00 30.00 | 30.00"},
    };
    TfrmGLBalances list;
    for (const auto& c : cases) {
        list.setDataMode(c.mode);
        EXPECT_EQ(shown(list, c.account), c.expected)
            << ledger::dataModeName(c.mode).toStdString() << " account " << c.account;
    }
}

TEST_F(GLTotals, DataModeRefreshKeepsTheRow) {
    TfrmGLBalances list;
    list.locateAccount(3);
    list.setDataMode(GLDataMode::Balance);
    EXPECT_TRUE(list.mnuDataBalance->isChecked());
    // Without being located again, account 3 must still be current after the query was rerun for
    // the new mode.
    EXPECT_EQ(list.currentAccountId(), 3);
}

TEST_F(GLTotals, SortByNameBoldsItsTitleAndTheAccountTitleSortsBack) {
    TfrmGLBalances list;
    list.sortBy(ledger::GLListOrder::Name);
    EXPECT_EQ(list.qryGLAccnt.sql[11],
              "ORDER BY g.AccountName, s1.SubAccountName, s2.SubAccountName, s3.SubAccountName, a.GLYear");
    EXPECT_EQ(list.qryGLAccnt.fieldByName("AccountName").asString(), "Capital");
    EXPECT_TRUE(boldTitle(list, 2));
    EXPECT_FALSE(boldTitle(list, 1));

    // Emitting the header's signal stands in for a mouse click on the title of column 1, the
    // account number.
    Q_EMIT list.TotalsGrid->horizontalHeader()->sectionClicked(1);
    QApplication::processEvents();  // the sort runs after the click
    EXPECT_TRUE(list.mnuSortAccountno->isChecked());
    EXPECT_EQ(list.qryGLAccnt.fieldByName("GLAccount").asString(), "1000");
    EXPECT_TRUE(boldTitle(list, 1));
    EXPECT_FALSE(boldTitle(list, 2));
}

TEST_F(GLTotals, OpenerWritesTheCriteriaIntoTheFilterAndLineTen) {
    GLAccountCriteria criteria;
    // This choice covers two account types, so the condition joins them with OR inside its own
    // brackets; otherwise the year would bind to the second type only.
    criteria.accountType = ledger::TypeAssetOrLiability;
    criteria.year = 2021;
    // The second argument is the account to stand on: account 2 is current afterwards, although
    // account 1 sorts first. Account 1's row for 2022 is filtered out, which leaves two rows.
    ledger::openGLTotals(criteria, 2);
    auto& list = window<TfrmGLBalances>("frmGLBalances");
    EXPECT_EQ(list.qryGLAccnt.sql[10], "WHERE ((AccountType = 1) OR (AccountType = 2)) AND (GLYear = 2021)");
    EXPECT_EQ(list.windowTitle(), "GL Totals (Filtered)");
    EXPECT_TRUE(list.mnuFilter->isChecked());
    EXPECT_TRUE(list.imgFilterOff->isVisible());
    EXPECT_EQ(list.qryGLAccnt.recordCount(), 2);
    EXPECT_EQ(list.currentAccountId(), 2);
    auto& filter = window<ledger::GLCriteriaFilterForm>("frmGLBalancesFilter");
    EXPECT_EQ(filter.accountTypeChoice(), ledger::TypeAssetOrLiability);
    EXPECT_EQ(filter.criteria().year, 2021);

    // The same window and filter form are reused, so the references stay valid while the
    // condition, criteria and current row return to their defaults.
    ledger::openGLTotals();
    EXPECT_EQ(list.qryGLAccnt.sql[10], "");
    EXPECT_EQ(list.windowTitle(), "GL Totals");
    EXPECT_FALSE(list.imgFilterOff->isVisible());
    EXPECT_EQ(list.qryGLAccnt.recordCount(), 5);
    EXPECT_FALSE(filter.criteria().any());
    EXPECT_EQ(list.currentAccountId(), 1);
}

TEST_F(GLTotals, BudgetDrillDownAppliesTheSameYearAndSubAccount) {
    addSubAccount(2, 7, "01", "North");
    // Two budget rows of the same account and year, one with sub-account 7 on level 2 and one
    // without. The totals added in the constructor name no sub-account, so the drill-down has to
    // take its condition from the criteria and not from a current totals row.
    addRow("GLBudget", 3, 2021, QVariant(), {money(12)}, QVariant(), 7);
    addRow("GLBudget", 3, 2021, QVariant(), {money(99)});
    GLAccountCriteria criteria;
    criteria.year = 2021;
    criteria.subAccount2Id = 7;
    ledger::openGLTotals(criteria);
    window<TfrmGLBalances>("frmGLBalances").mnuBudgetClick();

    auto& budget = window<ledger::TfrmGLBudget>("frmGLBudget");
    EXPECT_EQ(budget.qryGLAccnt.sql[10], "WHERE (GLYear = 2021) AND (SubAccount2ID = 7)");
    EXPECT_EQ(budget.qryGLAccnt.recordCount(), 1);
    // The empty first level keeps its separator, hence "5000- -01".
    EXPECT_EQ(budget.qryGLAccnt.fieldByName("GLAccountwSubs").asString(), "5000- -01");
    const GLAccountCriteria copied = window<ledger::GLCriteriaFilterForm>("frmGLBudgetFilter").criteria();
    EXPECT_EQ(copied.year, 2021);
    EXPECT_EQ(copied.subAccount2Id, 7);
    EXPECT_EQ(budget.windowTitle(), "GL Budget (Filtrado)");
}

}  // namespace
}  // namespace vorlix::test
