// The picker's find as the user types: the first item, in the order of the
// box's index, whose number or description begins with the text in any case.
#include "engine/Table.h"
#include "inventory_fixture.h"
#include "ui/pickers/PickerParts.h"

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

class ItemSearch : public InventoryTest {};

TEST_P(ItemSearch, BeginsWithInAnyCaseInIndexOrder) {
    addType(1, "Hardware");
    addItem(1, "AC-1", 1);
    addItem(2, "aB-9", 1);
    addItem(3, "Ab-2", 1);
    addItem(4, "ZZ", 1);
    engine::Table items(db(), "Item");
    items.setIndexName("ItemNo");
    items.open();
    struct Case {
        const char* text;
        qint64 found;  // 0: nothing begins with it, the row stays
    } cases[] = {{"a", 3}, {"ab", 3}, {"AB-9", 2}, {"abx", 0}, {"ac", 1}, {"b", 0}};
    for (const Case& c : cases) {
        items.first();
        items.next();  // not on the first row, so that a miss shows the row stays
        const qint64 before = items.fieldByName("ItemID").asInteger();
        const bool found = ui::locateTyped(items, "ItemNo", c.text, true);
        EXPECT_EQ(found, c.found != 0) << c.text;
        EXPECT_EQ(items.fieldByName("ItemID").asInteger(), c.found != 0 ? c.found : before) << c.text;
    }
}

VORLIX_BOTH_BACKENDS(ItemSearch);

}  // namespace
}  // namespace vorlix::inventory
