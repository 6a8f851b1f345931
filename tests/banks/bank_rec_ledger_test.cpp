// The bank reconciliation's figures and writes: the balance year and balance
// from the totals, Outstanding, and the select, reconcile and unreconcile
// writes with Null flags counting as false.
#include "bank_ledger_fixture.h"
#include "banks/reconciliation/BankRecLedger.h"

namespace vorlix::banks {
namespace {

using engine::Currency;
using test::BankLedgerTest;

class BankRecLedgerTest : public BankLedgerTest {
  protected:
    // A total row of account 1 with an opening balance and 1.00 in each period.
    void addTotal(int year, QVariant sub1, const char* opening, const char* actualBudget = "A") {
        insert("GLActual", {{"GLAccountID", 1},
                            {"SubAccount1ID", sub1},
                            {"GLYear", year},
                            {"ActualBudget", actualBudget},
                            {"OpeningBal", QString(opening).toDouble()},
                            {"Amount1", 1},
                            {"Amount12", 11}});
    }
    static Currency money(const char* text) { return Currency::fromDouble(QString(text).toDouble()); }
};

TEST_P(BankRecLedgerTest, BalanceStartsFromTheLatestYearWithTotals) {
    BankRecLedger ledger(db(), 1);
    EXPECT_EQ(ledger.balanceYear(), std::nullopt);
    EXPECT_EQ(ledger.balance(), Currency());
    addTotal(2024, 3, "5");  // only with a sub-account: the latest of all rows
    EXPECT_EQ(ledger.balanceYear(), 2024);
    addTotal(2023, {}, "100");
    addTotal(2024, {}, "200");
    addTotal(2025, {}, "900", "B");  // a budget row counts for nothing
    insert("GLActual", {{"GLAccountID", 2}, {"GLYear", 2025}, {"ActualBudget", "A"}, {"OpeningBal", 7}});
    EXPECT_EQ(ledger.balanceYear(), 2024);
    EXPECT_EQ(ledger.balance(), money("229"));  // 200 + 12 and 5 + 12 of the sub-account row
}

TEST_P(BankRecLedgerTest, TicksOutstandingAndReconcileWrites) {
    const qint64 cheque = addLine({QDate(2021, 3, 1), "-75"});
    const qint64 deposit = addLine({QDate(2021, 3, 2), "100"});
    const qint64 done = addLine({QDate(2021, 3, 3), "40"});
    addLine({QDate(2021, 3, 3), "1000", "GL", "JV", "Elsewhere", {}, {}, 2021, 3, 2});
    {
        engine::Query q(db());
        q.setSql("UPDATE GLHist SET Reconciled = true, Reconciling = true WHERE GLHistID = :ID");
        q.setParam("ID", done);
        q.execSql();
    }
    BankRecLedger ledger(db(), 1);
    BankRecFigures figures{money("500"), ledger.outstanding()};
    EXPECT_EQ(figures.outstanding, money("25"));
    figures.ticked(money("-75"), true);
    EXPECT_EQ(figures.text(), "Balance: 500.00       Outstanding: 100.00       Adjusted Balance: 400.00");
    figures.ticked(money("-75"), false);
    EXPECT_EQ(figures.text(), "Balance: 500.00       Outstanding: 25.00       Adjusted Balance: 475.00");

    ledger.selectAll(true);
    EXPECT_EQ(QStringList({flags(cheque), flags(deposit), flags(done)}),
              QStringList({"True -", "True -", "True True"}));
    EXPECT_EQ(ledger.outstanding(), Currency());
    ledger.selectAll(false);
    EXPECT_EQ(QStringList({flags(cheque), flags(deposit), flags(done)}),
              QStringList({"False -", "False -", "True True"}));
    EXPECT_EQ(ledger.outstanding(), money("25"));

    ledger.selectAll(true);
    ledger.reconcile();
    EXPECT_EQ(QStringList({flags(cheque), flags(deposit), flags(done)}),
              QStringList({"True True", "True True", "True True"}));
    ledger.unreconcileAll();
    EXPECT_EQ(QStringList({flags(cheque), flags(deposit), flags(done)}),
              QStringList({"True False", "True False", "True False"}));
    EXPECT_EQ(ledger.outstanding(), Currency());  // they come back ticked
}

VORLIX_BOTH_BACKENDS(BankRecLedgerTest);

}  // namespace
}  // namespace vorlix::banks
