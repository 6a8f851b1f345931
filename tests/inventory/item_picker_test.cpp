// The item picker: type and subtype filters on the caller's filter, the first
// key, positioning, and OK without a row.
#include "inventory/InventoryRegistration.h"
#include "inventory/items/ItemSearchForm.h"
#include "inventory_fixture.h"
#include "ui/pickers/Pickers.h"

#include <QComboBox>
#include <QLineEdit>

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Drives the item picker without a user: the tests set its filter, order or first key, call its
// handlers directly and read back the filter text, the current item and the dialog result. Three
// items serve all tests: item 1 is suspended and has subtype 7, item 2 shares its type 3, and item
// 3 alone has type 4. The last test goes through the registered picker function instead and so
// uses the shared picker instance rather than the fixture's own.
class ItemPicker : public InventoryTest {
  protected:
    ItemPicker() {
        addType(3, "Hardware");
        addType(4, "Service");
        addSubtype(7, "Pumps", 3);
        addItem(1, "AB-1", 3, 7);
        addItem(2, "ab-2", 3);
        addItem(3, "KX", 4);
        engine::Query q(db());
        q.setSql("UPDATE Item SET Suspended = true WHERE ItemID = 1");
        q.execSql();
        lookUps.tblItemType.open();
        lookUps.tblItemSubtype.open();
    }
    // Selects by the id kept as the entry's data; an id that is not offered gives index -1, which
    // leaves the combo with no selection. The tests call the combo's click handler themselves
    // afterwards.
    static void choose(QComboBox* combo, qint64 id) { combo->setCurrentIndex(combo->findData(id)); }
    TfrmItemSearch picker;
};

TEST_P(ItemPicker, TypeAndSubtypeNarrowTheCallersFilter) {
    picker.setBaseFilter("(Suspended = false)");
    picker.FormShow();
    choose(picker.cboItemType, 3);
    picker.cboItemTypeClick();
    EXPECT_EQ(picker.tblItem.filter(), "(Suspended = false) AND (ItemTypeID = 3)");
    // Items 1 and 2 are both of type 3, but the caller's filter hides the suspended item 1, which
    // leaves one.
    EXPECT_EQ(picker.tblItem.recordCount(), 1);
    choose(picker.cboItemSubtype, 7);
    picker.cboItemSubtypeClick();
    EXPECT_EQ(picker.tblItem.filter(), "(Suspended = false) AND (ItemSubtypeID = 7)");
    EXPECT_EQ(picker.GetItemID(), 0);  // the one item of subtype 7 is suspended

    picker.setBaseFilter("");
    picker.FormShow();
    choose(picker.cboItemType, 3);
    picker.cboItemTypeClick();
    EXPECT_EQ(picker.tblItem.filter(), "ItemTypeID = 3");
    EXPECT_EQ(picker.tblItem.recordCount(), 2);
}

TEST_P(ItemPicker, FirstKeyIsSearchedUpperCaseAndHiddenItemGivesTheFirstRow) {
    picker.setOrder("ItemNo");
    // The lower-case 'k' has to arrive in the box as \"K\" and already position the list on
    // \"KX\", item 3.
    picker.FirstKey = 'k';
    picker.FormShow();
    EXPECT_EQ(picker.editFindItemNo->text(), "K");
    EXPECT_EQ(picker.GetItemID(), 3);
    // A null character means no first key, so this showing begins with an empty box for the keys
    // typed below.
    picker.FirstKey = QChar();
    picker.FormShow();
    EXPECT_TRUE(picker.findKeyPress(picker.editFindItemNo, 'a'));
    EXPECT_TRUE(picker.findKeyPress(picker.editFindItemNo, 'b'));
    // \"abz\" begins no item number, so the key is refused; the text stays \"ab\" and the row
    // stays on item 1.
    EXPECT_FALSE(picker.findKeyPress(picker.editFindItemNo, 'z'));
    EXPECT_EQ(picker.editFindItemNo->text(), "ab");
    EXPECT_EQ(picker.GetItemID(), 1);

    picker.setBaseFilter("(Suspended = false)");
    // Item 1 exists but is hidden by the filter, so the picker falls back to the first row left:
    // \"ab-2\" comes before \"KX\" in number order.
    picker.SetItemID(1);
    EXPECT_EQ(picker.GetItemID(), 2);
}

TEST_P(ItemPicker, OkOnAnEmptyListCancels) {
    picker.setBaseFilter("(ItemTypeID = 99)");
    picker.accept();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    picker.setBaseFilter("");
    picker.accept();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

TEST_P(ItemPicker, RegisteredPickerAnswersTheChosenItemUnderItsBox) {
    registerInventory();
    company.dialogs().modal(QDialog::Accepted);
    const QRect box(20, 60, 80, 20);
    // The dialog is scripted to be accepted without any choice, so the answer is the item 3 it was
    // opened on.
    const auto id = ui::pick({"Item", 3, {}, {}, {}, false, "ItemNo", "Find Item"}, box);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->toLongLong(), 3);
    EXPECT_EQ(TfrmItemSearch::instance().windowTitle(), "Find Item");
    // The picker opens at the box's left edge and directly below it: x stays 20, y is 60 + 20 =
    // 80.
    EXPECT_EQ(TfrmItemSearch::instance().pos(), QPoint(20, 80));
    delete &TfrmItemSearch::instance();  // it reads this test's company only
}

VORLIX_BOTH_BACKENDS(ItemPicker);

}  // namespace
}  // namespace vorlix::inventory
