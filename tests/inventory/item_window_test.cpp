// The item entry window: numbers taken when the item is begun, the defaults,
// the subtypes offered for the chosen type and the refusals at save.
#include "inventory/items/ItemForm.h"
#include "inventory_fixture.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBLookupComboBox.h"

#include <QPointer>
#include <QTabWidget>

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Works the item entry window through its own handlers: startNew takes the number and id and fills
// in defaults, field changes refresh the subtype combo, and the OK and Cancel handlers end the
// entry. The tests then look at the controls, the dialog log, the stored items and the counters in
// ItemCtl. Windows expected to close themselves are created on the heap and watched by a QPointer,
// which turns null once the object is destroyed.
class ItemWindow : public InventoryTest {
  protected:
    std::pair<qint64, qint64> counters() { return numberingCounters({"ItemCtl", "NextItemNo", "NextItemID"}); }
    // Qt delivers deferred deletes from the event loop, which does not run by itself in a test.
    // Without this call a closed window would still exist when its QPointer is checked.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_P(ItemWindow, NewItemTakesNumbersThatCancelStillUses) {
    insert("ItemCtl", {{"NextItemNo", 1500}, {"NextItemID", 12000}});
    addTax(1, "PST", "P");
    addTax(2, "GST", "G");
    addTax(3, "QST", "P");
    addTax(4, "HST", "H");
    QPointer<TfrmItem> item = new TfrmItem;
    ASSERT_TRUE(item->startNew());
    item->show();
    EXPECT_EQ(item->editItemNo->text(), "1500");
    EXPECT_EQ(item->tblItem.fieldByName("ItemID").asInteger(), 12000);
    EXPECT_EQ(item->editTaxCodes->text(), "GHP");  // GST, HST, PST by name; QST repeats P
    EXPECT_EQ(item->windowTitle(), "New Item");
    EXPECT_EQ(counters(), std::make_pair(qint64(1501), qint64(12001)));
    item->btnCancelClick();
    flushDeletes();
    EXPECT_TRUE(item.isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Item"), 0);
    // Cancel stores no item but does not give the numbers back: 1500 and 12000 stay used, and the
    // next item would start from 1501 and 12001.
    EXPECT_EQ(counters(), std::make_pair(qint64(1501), qint64(12001)));
}

TEST_P(ItemWindow, HeldControlTableAndCancelClosesTheWindow) {
    engine::Table held(company.server().openAnother(), "ItemCtl.DAT");
    held.exclusive = true;
    held.open();
    company.dialogs().answer(ui::Answer::Cancel);
    QPointer<TfrmItem> item = new TfrmItem;
    // Shown before startNew, so the failure has an open window to close.
    item->show();
    EXPECT_FALSE(item->startNew());
    EXPECT_EQ(company.dialogs().lastLine(),
              "retryCancel: Unable to open Item Control table exclusively...\nPlease try again later.");
    flushDeletes();
    EXPECT_TRUE(item.isNull());
}

TEST_P(ItemWindow, ChangingTheTypeClearsTheSubtypeAndOffersItsOwn) {
    addType(1, "Tools");
    addType(2, "Paint");
    addSubtype(1, "Saws", 1);
    addSubtype(2, "Drills", 1);
    addSubtype(3, "Enamel", 2);
    TfrmItem item;
    ASSERT_TRUE(item.startNew());
    engine::Field& type = item.tblItem.fieldByName("ItemTypeID");
    engine::Field& subtype = item.tblItem.fieldByName("ItemSubtypeID");
    // Without a type no subtypes are offered at all, not the whole list.
    EXPECT_EQ(item.cboItemSubtype->count(), 0);
    type.setValue(1);
    EXPECT_EQ(item.cboItemSubtype->count(), 2);
    // Ordered by name: \"Drills\" has the higher id but comes before \"Saws\".
    EXPECT_EQ(item.cboItemSubtype->itemText(0), "Drills");
    subtype.setValue(1);
    // Assigning a value equal to the current one must not count as a change of type, or the
    // subtype just chosen would be lost.
    type.setValue(1);  // the same type keeps the subtype
    EXPECT_EQ(subtype.asInteger(), 1);
    // Subtype 1 belongs to type 1, so it is cleared, and the combo is filled again with the one
    // subtype of type 2.
    type.setValue(2);
    EXPECT_TRUE(subtype.isNull());
    EXPECT_EQ(item.cboItemSubtype->count(), 1);
    EXPECT_EQ(item.cboItemSubtype->itemText(0), "Enamel");
    item.btnCancelClick();
}

TEST_P(ItemWindow, RefusalsFocusTheirControl) {
    addAccount(1, "4000");
    addType(1, "Tools", false);
    // Takes the number \"P-7\" in advance, so that the \"p-7\" typed later is a duplicate that
    // differs in case alone.
    addItem(9, "P-7", 1);
    QPointer<TfrmItem> item = new TfrmItem;
    ASSERT_TRUE(item->startNew());
    item->show();
    // startNew has already filled in a number, so it must be emptied to provoke the refusal.
    typeInto(item->editItemNo, "");
    EXPECT_FALSE(item->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Item no.' must have a value");
    EXPECT_EQ(item->focusWidget(), item->editItemNo);
    typeInto(item->editItemNo, "p-7");
    typeInto(item->editItemDescription, "Saw");
    item->tblItem.fieldByName("ItemTypeID").setValue(1);
    EXPECT_FALSE(item->btnOKClick());
    // The number is already a duplicate at this point, yet the missing account is reported:
    // required values are checked before anything is compared with the tables.
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Sales GL Account' must have a value");
    // The account is on the second page, so that page has to be brought to the front for its
    // control to take the focus.
    EXPECT_EQ(item->PageControl1->currentIndex(), 1);
    EXPECT_EQ(item->focusWidget()->objectName(), "editSalesGLAccount");
    item->tblItem.fieldByName("SalesGLAccountID").setValue(1);
    item->tblItem.fieldByName("TaxCodes").clear();
    EXPECT_FALSE(item->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Item no. must be unique");
    // The faulty control is now back on the first page, so the window has to switch pages again.
    EXPECT_EQ(item->PageControl1->currentIndex(), 0);
    EXPECT_EQ(item->focusWidget(), item->editItemNo);
    typeInto(item->editItemNo, "P-8");
    EXPECT_TRUE(item->btnOKClick());
    // The id is still 10000, the first one given from an empty control table: the refused saves
    // did not take new numbers.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Item WHERE ItemNo = 'P-8' AND ItemID = 10000"), 1);
}

VORLIX_BOTH_BACKENDS(ItemWindow);

}  // namespace
}  // namespace vorlix::inventory
