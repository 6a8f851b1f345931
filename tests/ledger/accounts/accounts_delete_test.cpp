// Deleting accounts and sub-accounts: the refusal checks read the tables as they
// are now, and a delete removes its zero totals and vendor rows together with
// the row, or nothing at all.
#include "../accounts_fixture.h"

#include "ledger/accounts/AccountDelete.h"

using namespace vorlix;
using ledger::AccountDelete;
using ledger::ChartList;

namespace {

// Runs account deletion against real tables and counts the rows left afterwards. AccountDelete
// first looks for a reason to refuse; if there is none it clears the dependent rows and calls back
// to the caller, who deletes the account row itself. An empty ChartList stands for the main
// accounts, a numbered one for that list of sub-accounts. Tests either read the refusal text or
// check which rows went and which stayed.
class AccountDeleteTest : public test::AccountsTest {
protected:
    AccountDeleteTest() { addAccount(1, "1000", "Cash"); }

    // Deletes account 1 as the list window does; answers the refusal text, "" when deleted.
    QString deleteCash() {
        // A refusal arrives as an exception whose text is the message. Other failures derived from
        // std::exception come back the same way, so a database error shows up as an unexpected
        // text.
        try {
            AccountDelete(db(), ChartList{}).run(1, "1000", "Cash", [this] {
                engine::Query q(db());
                q.setSql("DELETE FROM GLAccnt WHERE GLAccountID = 1");
                q.execSql();
            });
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    void addVendorDefault(int vendor) {
        engine::Table t(db(), "VendGLAC");
        t.open();
        t.appendRecord({vendor, 1, 1});
    }
};

TEST_P(AccountDeleteTest, NonZeroTotalsRefuseWithTwoLineMessageAndRemoveNothing) {
    // The sum is 0.01, so one cent is enough to refuse.
    addTotals("GLActual", 1, QVariant(), 2024, {100, -99.99});
    addVendorDefault(10000);
    EXPECT_EQ(deleteCash(), "Unable to delete '1000: Cash'...\rGL Totals data exists for this account");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLAccnt"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VendGLAC"), 1);
}

TEST_P(AccountDeleteTest, TotalsSummingToZeroGoWithTheAccountAndVendorRows) {
    // The amounts are not zero themselves, but they cancel out; the row for 2024 has none at all.
    // Both count as zero totals and go with the account.
    addTotals("GLActual", 1, QVariant(), 2023, {50, -50});
    addTotals("GLActual", 1, QVariant(), 2024, {});
    addVendorDefault(10000);
    addVendorDefault(10001);
    EXPECT_EQ(deleteCash(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLAccnt"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VendGLAC"), 0);
}

TEST_P(AccountDeleteTest, BudgetOfZerosStillBlocks) {
    // Budgets are judged by the presence of a row and not by its sum, unlike the actual totals.
    addTotals("GLBudget", 1, QVariant(), 2024, {0, 0, 0});
    EXPECT_EQ(deleteCash(), "Unable to delete '1000: Cash'...\rBudget data exists for this account");
}

TEST_P(AccountDeleteTest, ReferencesWrittenAfterTheListOpenedAreSeen) {
    AccountDelete check(db(), ChartList{});
    EXPECT_EQ(check.refusalReason(1), std::nullopt);
    engine::Query q(db());
    q.setSql("INSERT INTO Bank (BankID, BankGLAccountID) VALUES (1, 1)");
    q.execSql();
    // The same object is asked twice and must see the new bank, so it may not keep an answer or
    // table contents from the first call. It returns the bare reason, without the "Unable to
    // delete" line that run puts before it.
    EXPECT_EQ(check.refusalReason(1), "Bank(s) exist for this account");
}

TEST_P(AccountDeleteTest, CompanyDefaultAccountBlocks) {
    engine::Query q(db());
    q.setSql("INSERT INTO Company (CompanyNo, DfltCOGSGLAccountID) VALUES (1, 1)");
    q.execSql();
    EXPECT_EQ(deleteCash(),
              "Unable to delete '1000: Cash'...\rYour Company uses this account (Default Cost of Goods Sold GL Account)");
}

TEST_P(AccountDeleteTest, FailedRowDeleteKeepsZeroTotalsAndVendorRows) {
    addTotals("GLActual", 1, QVariant(), 2024, {});
    addVendorDefault(10000);
    // The callback fails in place of the row delete. The engine's exception must reach the caller
    // with its type intact, and no dependent row may be lost.
    EXPECT_THROW(AccountDelete(db(), ChartList{}).run(1, "1000", "Cash",
                                                      [] { throw engine::EngineError(engine::RecordLocked, "locked"); }),
                 engine::EngineError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VendGLAC"), 1);
}

TEST_P(AccountDeleteTest, SubAccountDeleteRemovesZeroTotalsOfEveryMainAccount) {
    addAccount(2, "2000", "Bank");
    addSubAccount(1, 5, "10", "Branch");
    addTotals("GLActual", 1, 5, 2024, {});
    // Belongs to another main account, yet must go too, since the sub-account is shared by all of
    // them.
    addTotals("GLActual", 2, 5, 2024, {3, -3});
    addTotals("GLActual", 2, QVariant(), 2024, {});  // no sub-account: stays
    AccountDelete(db(), ChartList{1}).run(5, "10", "Branch", [this] {
        engine::Query q(db());
        q.setSql("DELETE FROM GLAcSub1 WHERE SubAccountID = 5");
        q.execSql();
    });
    // The row left over is the one of account 2 without a sub-account.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLAcSub1"), 0);
}

TEST_P(AccountDeleteTest, SubAccountUsedByAnItemIsRefused) {
    addSubAccount(3, 5, "10", "Branch");
    engine::Query q(db());
    q.setSql("INSERT INTO Item (ItemID, ItemNo, ItemDescription, SalesGLAccountID, COGSGLAccountID, InventoryGLAccountID, COGSSubAccount3ID) VALUES (10000, 'A1', 'Bolt', 9, 9, 9, 5)");
    q.execSql();
    EXPECT_EQ(AccountDelete(db(), ChartList{3}).refusalReason(5), "Item(s) exist for this subaccount");
    // A sub-account ID means something only within its list: the item uses 5 of list 3, so 5 of
    // list 2 is free.
    EXPECT_EQ(AccountDelete(db(), ChartList{2}).refusalReason(5), std::nullopt);
}

VORLIX_ACCOUNTS_BACKENDS(AccountDeleteTest);

}  // namespace
