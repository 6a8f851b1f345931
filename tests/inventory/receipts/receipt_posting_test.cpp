// Posting receipts: history, stock and the weighted-average cost over all
// warehouses, the vendor's exchange rate, and runs that are refused or fail
// leaving nothing behind and nothing held.
#include "receipt_fixture.h"

#include "engine/EngineError.h"
#include "inventory/receipts/ReceiptCost.h"
#include "inventory/receipts/ReceiptPosting.h"

namespace vorlix::inventory {
namespace {

// Checks the cost arithmetic of receipts on its own, then whole posting runs against a database. A
// run has two steps: acquire takes the table locks and may ask the user, then postAll writes
// history, stock and costs and marks the receipts as posted. A run that fails must leave the rows
// as they were and release its locks, which a second connection tests.
TEST(ReceiptCost, HomeCostRoundsCentsHalfAwayFromZeroAndRates0And1ChangeNothing) {
    EXPECT_DOUBLE_EQ(homeUnitCost(2.50, 1.45), 3.63);  // 3.625
    EXPECT_DOUBLE_EQ(homeUnitCost(10.005, 0.75), 7.50);
    EXPECT_DOUBLE_EQ(homeUnitCost(2.505, 0), 2.505);
    EXPECT_DOUBLE_EQ(homeUnitCost(2.505, 1), 2.505);
}

TEST(ReceiptCost, WeightedAverageFollowsTheQuantityOnHand) {
    struct Case {
        const char* what;
        double cost, oldQty, qty, unitCost;
        // No value means that the item keeps the cost it has.
        std::optional<double> expected;
    };
    // The average is (cost * oldQty + unitCost * qty) / (oldQty + qty), rounded to cents. First
    // case: (4.00 + 4.20) / 8 = 1.025, so 1.03. Second: (30.00 + 15.50) / 20 = 2.275, so 2.28.
    // Last: (4.00 - 10.00) / 3 is below 0, so the cost stays.
    const Case cases[] = {
        {"1.025 rounds up", 1.00, 4, 4, 1.05, 1.03},
        {"the worked example", 2.00, 15, 5, 3.10, 2.28},
        {"nothing on hand takes the receipt's cost", 9.99, 0, 2, 1.5, 1.5},
        {"negative turning positive takes the receipt's cost", 5.00, -2, 3, 1.5, 1.5},
        {"no cost yet takes the receipt's cost", 0, 3, 1, 4.0, 4.0},
        {"ending at 0 keeps the cost", 5.00, -2, 2, 1.5, std::nullopt},
        {"ending below 0 keeps the cost", 5.00, -5, 2, 1.5, std::nullopt},
        {"a value at or below 0 keeps the cost", 1.00, 4, -1, 10.0, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto cost = weightedAverageCost(c.cost, c.oldQty, c.qty, c.unitCost);
        // Both sides must agree on whether there is a cost before either is dereferenced.
        ASSERT_EQ(cost.has_value(), c.expected.has_value()) << c.what;
        if (cost) {
            EXPECT_DOUBLE_EQ(*cost, *c.expected) << c.what;
        }
    }
}

// Gives each posting test two warehouses and a vendor without an exchange rate, whose costs are
// taken over unchanged.
class ReceiptPostingTest : public test::ReceiptTest {
  protected:
    ReceiptPostingTest() {
        addType(1, "Average");
        addWarehouse(1, "A");
        addWarehouse(3, "B");
        addVendor(1);
    }
    int post(const ReceiptPosting::Progress& progress = {}) {
        ReceiptPosting posting(db());
        // A run that could not get its locks returns -1, which cannot be mistaken for a number of
        // posted receipts, 0 included.
        if (!posting.acquire())
            return -1;
        return posting.postAll(progress);
    }
    // One text per history row in the order of writing. In "2024 3 3" the first 3 is the period
    // and the second is the TransType.
    QStringList receiptHistory() {
        return rows(
            "SELECT ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity, UnitCost, "
            "TransDescription, ReceiptID FROM IHist ORDER BY IHistID");
    }
    // Another workstation locks each posting table at once.
    void expectNothingHeld() {
        // The check needs another connection, since it is to find locks that would hinder someone
        // else.
        engine::Database& other = company.server().openAnother();
        for (const char* table : {"IReceipt", "IBalance", "Item"}) {
            engine::Table t(other, table);
            t.open();
            EXPECT_NO_THROW(t.lockTable()) << table;
            t.unlockTable();
        }
    }
};

TEST_P(ReceiptPostingTest, PostsStockHistoryAndTheCostOverAllWarehouses) {
    addCostedItem(10, 1, 1.00, {}, 0, 0);
    // Item 10 has 3 + 1 = 4 pieces over both warehouses at 1.00. The receipt adds 4 at 1.05, so
    // the cost becomes 8.20 / 8 = 1.025, rounded to 1.03.
    setBalance(10, 1, 3);
    setBalance(10, 3, 1);
    addReceipt(1, "1001", 1, 1, "77");
    addReceiptLine(1, 1, 10, 4, 1.05);
    // This receipt has no lines: it counts as posted but adds no history and moves no stock.
    addReceipt(2, "1002", 1, 3);
    addReceipt(3, "999", 1, 1, {}, true);  // posted before: left alone
    addReceiptLine(3, 1, 10, 100, 50);

    EXPECT_EQ(ReceiptPosting::unpostedCount(db()), 2);
    EXPECT_EQ(post(), 2);
    EXPECT_EQ(receiptHistory(), QStringList{"10 1 2024 3 3 2024-03-12 4 1.05 Receipt: 1001   PO: 77 1"});
    EXPECT_EQ(costs(), QStringList{"10 1.03"});
    // Only the receipt's own warehouse gains stock, 3 + 4 = 7, although the cost is worked out
    // over all of them.
    EXPECT_EQ(balances(), (QStringList{"10 1 7", "10 3 1"}));
    EXPECT_EQ(ReceiptPosting::unpostedCount(db()), 0);
    expectNothingHeld();
}

TEST_P(ReceiptPostingTest, ConvertsTheVendorsCurrencyAndLetsALaterLineSeeAnEarlierOne) {
    addVendor(2, 1.45);
    addCostedItem(10, 1, 7.00, {}, 0, 0);  // nothing on hand: the first line sets the cost
    addCostedItem(11, 1, 5.00, {}, 0, 0);
    // The shortage is in warehouse 3 while the receipts go to warehouse 1, so the cost rule must
    // look at the sum of both.
    setBalance(11, 3, -5);
    addReceipt(1, "1001", 2, 1);
    addReceiptLine(1, 1, 10, 2, 2.50);  // 3.63 at home
    addReceiptLine(1, 2, 10, 2, 0.50);  // 0.73: (7.26 + 1.46) / 4 = 2.18
    addReceiptLine(1, 3, 11, 2, 1.00);  // still -3 on hand: cost kept, stock moved
    addReceipt(2, "1002", 2, 1);
    addReceiptLine(2, 1, 11, 1, 1.00);  // a new row for warehouse 1, not rounded

    EXPECT_EQ(post(), 2);
    // History holds the converted cost, and without an order number the description ends after the
    // receipt number.
    EXPECT_EQ(rows("SELECT UnitCost, TransDescription FROM IHist ORDER BY IHistID"),
              (QStringList{"3.63 Receipt: 1001", "0.73 Receipt: 1001", "1.45 Receipt: 1001",
                           "1.45 Receipt: 1002"}));
    // Item 11 goes from -5 to -3 to -2 over all warehouses and never gets above 0, so its cost
    // stays at 5.
    EXPECT_EQ(costs(), (QStringList{"10 2.18", "11 5"}));
    // Warehouse 1 had no row for item 11; the two lines bring it to 2 + 1 = 3, and warehouse 3
    // keeps its -5.
    EXPECT_EQ(balances(), (QStringList{"10 1 4", "11 1 3", "11 3 -5"}));
}

// Receipt 1001 is in order, yet it is not posted either: one bad receipt refuses the whole run,
// and the message lists every one that is at fault.
TEST_P(ReceiptPostingTest, AMissingVendorOrItemRefusesTheRunNamingEachReceipt) {
    addCostedItem(10, 1, 1.00, {}, 0, 0);
    addReceipt(1, "1001", 1, 1);
    addReceiptLine(1, 1, 10, 1, 1);
    addReceipt(2, "1002", 42, 1);  // vendor deleted
    addReceiptLine(2, 1, 10, 1, 1);
    addReceipt(3, "1003", 1, 1);
    addReceiptLine(3, 1, 99, 1, 1);  // item deleted

    EXPECT_EQ(ReceiptPosting::unpostedCount(db()), 3);
    ReceiptPosting posting(db());
    ASSERT_TRUE(posting.acquire());
    // The exception is caught by hand because its full text is compared.
    try {
        posting.postAll();
        FAIL() << "posted a receipt of a missing vendor or item";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(
            QString(e.what()),
            "Receipt '1002': its vendor no longer exists.\nReceipt '1003': a line's item no longer exists.\n"
            "Nothing has been posted.");
    }
    // Neither count can be negative, so a sum of 0 shows that both tables are empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM IHist") + count("SELECT COUNT(*) FROM IBalance"), 0);
    EXPECT_EQ(ReceiptPosting::unpostedCount(db()), 3);
    // The posting object is still alive here, so the refused run itself must have let go of the
    // locks, not the destructor.
    expectNothingHeld();
}

TEST_P(ReceiptPostingTest, AFailureHalfWayLeavesNothingOfTheRun) {
    addCostedItem(10, 1, 1.00, {}, 0, 0);
    setBalance(10, 1, 5);
    addReceipt(1, "1001", 1, 1);
    // Posted alone, this line would raise the stock to 10 and the cost to (5.00 + 15.00) / 10 =
    // 2.00. The checks below expect the old 5 and 1.
    addReceiptLine(1, 1, 10, 5, 3.00);
    addReceipt(2, "1002", 1, 1);
    addReceiptLine(2, 1, 10, 1, 1.00);

    // The progress callback throws once one receipt is done, which breaks the run between the
    // first receipt and the second.
    EXPECT_THROW(post([](int posted, int) {
                     if (posted == 1)
                         throw engine::EngineError(engine::RecordChanged, "disk full");
                 }),
                 engine::EngineError);
    EXPECT_EQ(ReceiptPosting::unpostedCount(db()), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IHist"), 0);
    EXPECT_EQ(balances(), QStringList{"10 1 5"});
    EXPECT_EQ(costs(), QStringList{"10 1"});
    expectNothingHeld();
}

TEST_P(ReceiptPostingTest, ABalanceTableHeldElsewhereAsksRetryCancelAndCancelReleasesEverything) {
    addReceipt(1, "1001", 1, 1);
    engine::Table balance(company.server().openAnother(), "IBalance");
    balance.open();
    // Only the balance table is held, so the other tables that posting needs are free.
    balance.lockTable();

    // Retry leads to a second attempt and so to a second question, and Cancel then ends it. The
    // log therefore begins with the same line twice.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    ReceiptPosting posting(db());
    EXPECT_FALSE(posting.acquire());
    EXPECT_EQ(company.dialogs().log().mid(0, 2),
              (QStringList{
                  "retryCancel: Unable to lock Item Balance table... this table is being updated by another "
                  "job.",
                  "retryCancel: Unable to lock Item Balance table... this table is being updated by another "
                  "job."}));
    // After Cancel, one error closes the log; only its beginning is checked.
    EXPECT_TRUE(company.dialogs().log().last().startsWith("error: "));
    // The test's own lock has to go first, or the check below would fail on it. The posting object
    // still exists, so acquire must have given back its locks when it failed.
    balance.unlockTable();
    expectNothingHeld();
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceiptPostingTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::inventory
