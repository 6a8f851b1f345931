// Deleting an item: the tables that keep it, and the clean-up of its quantity
// rows together with the item row.
#include "engine/Table.h"
#include "inventory/items/ItemDelete.h"
#include "inventory_fixture.h"

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Runs the deletion of item 5 against stock rows in two warehouses and checks that item and
// quantities go together or stay together. ItemDelete gets the deletion of the item row itself as
// a callback, so tests can make that step work, throw or do nothing. A refusal arrives as an
// exception, which deleteItem() turns into text for comparison.
class ItemDeleteTest : public InventoryTest {
  protected:
    ItemDeleteTest() {
        addType(1, "Hardware");
        addItem(5, "P-7", 1);
        addItem(6, "P-8", 1);
        insert("IBalance", {{"ItemID", 5}, {"WarehouseID", 1}, {"QtyOnHand", 3.0}});
        // A row with quantity 0 has to be removed too, not just those with stock.
        insert("IBalance", {{"ItemID", 5}, {"WarehouseID", 2}, {"QtyOnHand", 0.0}});
        // Belongs to the other item and must survive, which catches a clean-up that ignores the
        // item id.
        insert("IBalance", {{"ItemID", 6}, {"WarehouseID", 1}, {"QtyOnHand", 1.0}});
    }
    // Deletes item 5 as the list does; the refusal text, or "" when it went.
    QString deleteItem() {
        try {
            ItemDelete(db()).run(5, "P-7", "Pump", [&] {
                engine::Query q(db());
                q.setSql("DELETE FROM Item WHERE ItemID = 5");
                q.execSql();
            });
        } catch (const std::runtime_error& e) {
            // The messages are UTF-8 in the exception and are decoded as such before they are
            // compared.
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

TEST_P(ItemDeleteTest, EveryTableThatNamesTheItemRefusesAndKeepsEverything) {
    const QString head = "Unable to delete 'P-7: Pump'...\r";
    struct Case {
        const char* table;
        const char* row;  // the line naming item 5
        QString message;
    } cases[] = {
        {"IHist", "(ItemID) VALUES (5)",
         head + "Existen datos de Historia (transacciones registradas) para este item"},
        {"ARInvDet", "(ARInvoiceID, Seq, ItemID) VALUES (1, 1, 5)", head + "Existe(n) factura(s) para este item"},
        {"IRecDet", "(ReceiptID, Seq, ItemID) VALUES (1, 1, 5)", head + "Receipt(s) exist for this item"},
        {"IAdjDet", "(AdjustmentID, Seq, ItemID) VALUES (1, 1, 5)", head + "Adjustment(s) exist for this item"},
    };
    // Each round adds one row that names item 5 and expects the refusal for that table, with the
    // item and both its quantity rows still stored.
    for (const auto& [table, row, message] : cases) {
        engine::Query q(db());
        q.setSql(QStringLiteral("INSERT INTO %1 %2").arg(table, row));
        q.execSql();
        EXPECT_EQ(deleteItem(), message) << table;
        EXPECT_EQ(count("SELECT COUNT(*) FROM Item WHERE ItemID = 5"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance WHERE ItemID = 5"), 2);
        // Emptied again, so the next round is refused because of its own table and not this one.
        q.setSql(QStringLiteral("DELETE FROM %1").arg(table));
        q.execSql();
    }
}

TEST_P(ItemDeleteTest, DeleteRemovesTheItemAndItsQuantitiesInEveryWarehouse) {
    EXPECT_EQ(ItemDelete::question("P-7", "Pump"), "Delete 'P-7: Pump'?");
    EXPECT_EQ(deleteItem(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Item WHERE ItemID = 5"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance WHERE ItemID = 5"), 0);
    // The one row left is the stock of item 6.
    EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance"), 1);
}

TEST_P(ItemDeleteTest, FailedRowDeleteKeepsTheQuantities) {
    // The callback stands in for a row that cannot be deleted. The error must reach the caller,
    // and both quantity rows must still be there afterwards.
    EXPECT_THROW(ItemDelete(db()).run(5, "P-7", "Pump", [] { throw std::runtime_error("locked"); }),
                 std::runtime_error);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance WHERE ItemID = 5"), 2);
    // The table's error handler may end the row's delete without an error.
    EXPECT_FALSE(ItemDelete(db()).run(5, "P-7", "Pump", [] {}));
    // The callback returned normally but deleted nothing. run() reports false, and the quantities
    // stay with the item that still exists.
    EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance WHERE ItemID = 5"), 2);
}

VORLIX_BOTH_BACKENDS(ItemDeleteTest);

}  // namespace
}  // namespace vorlix::inventory
