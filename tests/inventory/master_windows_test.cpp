// The master family's windows over item types, subtypes and warehouses: the
// entry window's defaults, refusals and captions, the list's delete, and the
// windows and opener that inventory registers.
#include "inventory/InventoryMasters.h"
#include "inventory/InventoryRegistration.h"
#include "inventory_fixture.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListForm.h"
#include "shell/mainwindow/ModuleCommands.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/controls/DBRadioGroup.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace vorlix::inventory {
namespace {

using shell::TfrmMasterEntry;
using shell::TfrmMasterList;
using test::InventoryTest;

// Operates the entry and list windows of the masters as a user would, by typing, clicking and
// answering dialogs, and checks captions, focus, the dialog log and the stored rows. Entry windows
// are made by typeNew and delete themselves after they close, so tests that watch this hold a
// QPointer and call flushDeletes. Answers to dialogs are queued before the click that brings the
// dialog up.
class MasterWindows : public InventoryTest {
  protected:
    // A new record typed into an entry window; the window stays open.
    TfrmMasterEntry* typeNew(const shell::MasterDescription& master, const QString& name) {
        // No parent and no owner is kept here: closing the window is what gets it deleted, so each
        // caller has to end it with OK or Cancel.
        auto* entry = new TfrmMasterEntry(master);
        entry->startNew();
        entry->show();
        typeInto(entry->editName, name);
        return entry;
    }
    // deleteLater only posts an event, and no event loop runs in the test, so the pending deletes
    // are carried out by hand.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Checks the defaults of a new item type and that the costing group can be used only while the
// inventory box is ticked.
TEST_P(MasterWindows, NewItemTypeDefaultsAndCostingGroup) {
    QPointer<TfrmMasterEntry> entry = typeNew(itemTypeMaster(), "");
    EXPECT_EQ(entry->windowTitle(), "New Item Type");
    auto* inventory = entry->findChild<ui::DBCheckBox*>("chkInventory");
    auto* nonSales = entry->findChild<ui::DBCheckBox*>("chkNonSales");
    auto* costing = entry->findChild<ui::DBRadioGroup*>("radioCostingMethod");
    // The three controls are found by object name and dereferenced below, so the test stops here
    // if one is missing.
    ASSERT_TRUE(inventory && nonSales && costing);
    EXPECT_TRUE(inventory->isChecked());
    EXPECT_FALSE(nonSales->isChecked());
    EXPECT_EQ(costing->itemIndex(), 0);
    EXPECT_EQ(costing->findChildren<QRadioButton*>().at(0)->text(), "Weighted Average");
    EXPECT_EQ(nonSales->text(), "No-ventas");
    EXPECT_EQ(nonSales->toolTip(),
              QString::fromUtf8("Excluir de los reportes de ventas (a menos que esté seleccionado)"));
    EXPECT_TRUE(costing->isEnabled());
    // The first click clears the box and disables the group, the second brings both back. The
    // group must be enabled again before the next step, because a click on a disabled button does
    // nothing.
    inventory->click();
    EXPECT_FALSE(costing->isEnabled());
    inventory->click();
    EXPECT_TRUE(costing->isEnabled());
    costing->findChildren<QRadioButton*>().at(1)->click();
    // The choice reaches the record's field at once, before any save.
    EXPECT_EQ(entry->tblMaster.fieldByName("CostingMethod").asInteger(), Standard);
    entry->btnCancelClick();
    // The closed window still exists until its posted delete has run, so the pointer can be
    // checked only after this.
    flushDeletes();
    EXPECT_TRUE(entry.isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ItemType"), 0);
}

TEST_P(MasterWindows, SecondNameInOtherCaseKeepsTheWindowOpen) {
    // The lookup table is opened before the save, so that the count below shows an open copy being
    // brought up to date.
    shell::TdmLookUps::ensureOpen(lookUps.tblItemType);
    QPointer<TfrmMasterEntry> first = typeNew(itemTypeMaster(), "Tools");
    EXPECT_TRUE(first->btnOKClick());
    EXPECT_EQ(lookUps.tblItemType.recordCount(), 1);  // the lookup copy shows the new type
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    QPointer<TfrmMasterEntry> second = typeNew(itemTypeMaster(), "TOOLS");
    // A refused OK returns false and leaves the window, its text and its record in place, with the
    // focus back on the field at fault.
    EXPECT_FALSE(second->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Type Name must be unique");
    // The window is used below, so the test must stop if it was deleted after all.
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->focusWidget(), second->editName);
    // The query reads the id itself and not a number of rows: Tools was the first type saved and
    // got id 1.
    EXPECT_EQ(count("SELECT ItemTypeID FROM ItemType"), 1);
    second->btnCancelClick();
}

// Takes the type away in two ways: first it is cleared in the window, then it is chosen but its
// row disappears before the save.
TEST_P(MasterWindows, SubtypeWithoutItsType) {
    addType(1, "Tools");
    TfrmMasterEntry* entry = typeNew(itemSubtypeMaster(), "Saws");
    auto* combo = entry->findChild<ui::DBLookupComboBox*>("cboItemType");
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(combo->findText("Tools"));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand to get the choice into the field.
    Q_EMIT combo->activated(combo->currentIndex());
    EXPECT_EQ(entry->tblMaster.fieldByName("ItemTypeID").asInteger(), 1);
    // The Delete key clears the chosen type, so OK finds the field without a value and puts the
    // focus on the combo box.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(combo, &del);
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Item Type' must have a value");
    EXPECT_EQ(entry->focusWidget(), combo);
    // Puts the type back in the record, so that the next refusal comes from the missing row and
    // not from an empty field.
    entry->tblMaster.fieldByName("ItemTypeID").setValue(1);
    engine::Query gone(db());
    gone.setSql("DELETE FROM ItemType");
    gone.execSql();
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Item Type no longer exists");
    entry->btnCancelClick();
}

// A delete from the list first asks, then either names the first reason against it or removes the
// record. The cases are a refused type, a declined question, a warehouse refused as the source of
// an adjustment, and one that is deleted.
TEST_P(MasterWindows, ListDeleteNamesTheFirstRefusalOrDeletes) {
    addType(1, "Tools");
    addSubtype(1, "Saws", 1);
    addItem(1, "S-1", 1, 1);
    TfrmMasterList types(itemTypeMaster());
    // The delete acts on the current row, so the list is placed on the record first.
    types.locate(1);
    company.dialogs().answer(ui::Answer::Ok);
    types.mnuDeleteClick();
    EXPECT_EQ(company.dialogs().log(),
              QStringList({"okCancel: Delete 'Tools'?",
                           "error: Unable to delete 'Tools'...\nItem Subtype(s) exist for this item type"}));
    company.dialogs().answer(ui::Answer::Cancel);
    types.mnuDeleteClick();  // declined: silent
    // The log held two lines and now holds three: the question was added, and no error followed
    // it.
    EXPECT_EQ(company.dialogs().log().size(), 3);

    addWarehouse(1, "Main");
    addWarehouse(2, "Spare");
    insert("IBalance", {{"ItemID", 1}, {"WarehouseID", 2}, {"QtyOnHand", 4.0}});
    // This adjustment blocks both warehouses: Spare as its own warehouse and Main as its source.
    insert("IAdjust", {{"AdjustmentID", 1}, {"WarehouseID", 2}, {"FromWarehouseID", 1}});
    TfrmMasterList warehouses(warehouseMaster());
    warehouses.locate(1);
    company.dialogs().answer(ui::Answer::Ok);
    warehouses.mnuDeleteClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Unable to delete 'Main'...\nAdjustment(s) exist for this warehouse. (From)");
    engine::Query noAdjustments(db());
    // Spare can be deleted only once the adjustment is gone; its balance is no obstacle.
    noAdjustments.setSql("DELETE FROM IAdjust");
    noAdjustments.execSql();
    warehouses.locate(2);
    company.dialogs().answer(ui::Answer::Ok);
    warehouses.mnuDeleteClick();
    // The question is still the last line, so no error came after it.
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Delete 'Spare'?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Warehse"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance"), 0);
}

// A delete that fails on the warehouse's row must not leave its balances removed.
TEST_P(MasterWindows, WarehouseLockedElsewhereKeepsItsBalances) {
    addWarehouse(1, "Main");
    insert("IBalance", {{"ItemID", 1}, {"WarehouseID", 1}, {"QtyOnHand", 4.0}});
    engine::Table theirs(company.server().openAnother(), "Warehse");
    theirs.open();
    // The edit on a second connection keeps the record locked until the cancel at the end of the
    // test.
    theirs.edit();  // another workstation edits the warehouse
    TfrmMasterList warehouses(warehouseMaster());
    warehouses.locate(1);
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::No);  // delete it; do not try again
    warehouses.mnuDeleteClick();
    // Only the start of the message is compared, up to the name of the locked record.
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("yesNo: The 'tblWarehse' record"))
        << company.dialogs().lastLine().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Warehse"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance"), 1);  // the delete's transaction took them back
    theirs.cancel();
}

TEST_P(MasterWindows, SubtypeListShowsTheTypeName) {
    addType(1, "Tools");
    addSubtype(1, "Saws", 1);
    TfrmMasterList subtypes(itemSubtypeMaster());
    subtypes.locate(1);
    // The subtype was added with the type's id alone, so the list has to fetch the name from the
    // type.
    EXPECT_EQ(subtypes.tblMaster.fieldByName("TypeName").asString(), "Tools");
}

TEST_P(MasterWindows, MenuCommandsAndTheWarehouseOpenerReachTheLists) {
    // Window names, menu commands and the document opener are looked up by string, so inventory
    // has to register them before the checks below.
    registerInventory();
    for (const char* name : {"frmItemTypes", "frmItemSubtypes", "frmWarehouses"})
        EXPECT_TRUE(ui::windowRegistry().hasWindow(name)) << name;
    const shell::ModuleCommand* command = shell::findModuleCommand("mnuItemSubtypesClick");
    ASSERT_TRUE(command);
    EXPECT_TRUE(shell::moduleCommandAvailable(*command));
    shell::runModuleCommand(*command);
    QWidget* subtypes = ui::windowRegistry().find("frmItemSubtypes");
    ASSERT_TRUE(subtypes);
    EXPECT_TRUE(subtypes->isVisible());
    // The command leaves its window open, so the test disposes of it itself.
    delete subtypes;

    addWarehouse(1, "Main");
    addWarehouse(2, "Spare");
    // Opening a warehouse as a document shows the list window placed on that id.
    EXPECT_EQ(ui::windowRegistry().openDocument("Warehouse", 2), ui::WindowRegistry::OpenResult::Shown);
    auto* list = qobject_cast<TfrmMasterList*>(ui::windowRegistry().find("frmWarehouses"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tblMaster.fieldByName("WarehouseName").asString(), "Spare");
    // An unknown id still counts as shown. The open window is used again: the same pointer that
    // stood on Spare now stands on the first row.
    EXPECT_EQ(ui::windowRegistry().openDocument("Warehouse", 9), ui::WindowRegistry::OpenResult::Shown);
    EXPECT_EQ(list->tblMaster.fieldByName("WarehouseName").asString(), "Main");  // first row when not found
    delete list;
}

VORLIX_BOTH_BACKENDS(MasterWindows);

}  // namespace
}  // namespace vorlix::inventory
