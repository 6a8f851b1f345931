// Copying an item: a new number and id, the source's subtype and costs.
#include "engine/Table.h"
#include "inventory/items/ItemCopy.h"
#include "inventory/items/ItemForm.h"
#include "inventory_fixture.h"

#include <QPointer>

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Copies one stored item through openItemCopy() and checks the result twice: first in the form's
// unsaved record, then in the database after OK. The new number and id come from the counters in
// ItemCtl, while the description, subtype and cost come from the source row.
class ItemCopy : public InventoryTest {};

TEST_P(ItemCopy, CopyTakesNewNumbersAndKeepsSubtypeAndCosts) {
    insert("ItemCtl", {{"NextItemNo", 1500}, {"NextItemID", 12000}});
    addAccount(1, "4000");
    addType(3, "Hardware");
    addSubtype(7, "Pumps", 3);
    addItem(5, "P-7", 3, 7);
    engine::Query q(db());
    // addItem() writes no costs or price, so they are set here to give the copy something to carry
    // over.
    q.setSql("UPDATE Item SET WgtAvgCost = 4.25, StandardCost = 4, UnitPrice = 12.5 WHERE ItemID = 5");
    q.execSql();
    engine::Table source(db(), "Item");
    // Item 5 is the only row, so the opened table stands on the source of the copy.
    source.open();

    // A QPointer turns null if the form is deleted, so the check below does not read a dangling
    // pointer.
    QPointer<TfrmItem> copy = openItemCopy(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->windowTitle(), "New (copied) Item");
    const engine::Table& item = copy->tblItem;
    EXPECT_EQ(item.fieldByName("ItemNo").asString(), "1500");
    EXPECT_EQ(item.fieldByName("ItemID").asInteger(), 12000);
    EXPECT_EQ(item.fieldByName("ItemSubtypeID").asInteger(), 7);
    EXPECT_EQ(item.fieldByName("WgtAvgCost").asFloat(), 4.25);
    EXPECT_EQ(item.fieldByName("ItemDescription").asString(), "Item P-7");
    // The new id is taken already, but the only stored row is still the source.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Item"), 1);  // nothing stored before the save
    EXPECT_TRUE(copy->btnOKClick());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Item WHERE ItemID = 12000 AND ItemSubtypeID = 7"), 1);
}

VORLIX_BOTH_BACKENDS(ItemCopy);

}  // namespace
}  // namespace vorlix::inventory
