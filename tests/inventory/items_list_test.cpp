// The items list window: its filter dialog, sorting from the titles, delete,
// find, printing, the commands handed to other windows, and the list opened
// from the picker.
#include "inventory/InventoryRegistration.h"
#include "inventory/items/ItemForm.h"
#include "ui/controls/DBEdit.h"
#include "inventory/items/ItemSearchForm.h"
#include "inventory/items/ItemsFilterForm.h"
#include "inventory/items/ItemsForm.h"
#include "inventory/items/ItemsReport.h"
#include "inventory_fixture.h"
#include "report/engine/ReportGenerator.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Drives the items list window through its menu handlers, grid signals and key events, and checks
// the table behind it: its filter, index, current row and row count. Dialogs are scripted before
// the command that opens them, since the command runs the dialog and returns after it is done.
// Some tests also use state that outlives the fixture, namely the window registry and the shared
// picker instance, and have to tidy it up themselves.
class ItemsList : public InventoryTest {
  protected:
    ItemsList() {
        addType(2, "Service");
        addType(3, "Hardware");
        addSubtype(7, "Pumps", 3);
        addSubtype(8, "Labour", 2);
        // The rows are chosen so that the orders differ: by number A-1, B-2, P-7, but by
        // description Pump, Valve, Zinc. Type 2 covers the first two items and only the first is
        // suspended.
        item(1, "P-7", "Pump", 2, true);
        item(2, "A-1", "Zinc", 2, false);
        item(3, "B-2", "Valve", 3, false);
    }
    // Sales account 1 is written here without being created. A test that saves an item through its
    // window must add that account first, or the save is refused.
    void item(qint64 id, const QString& number, const QString& description, qint64 type, bool suspended) {
        insert("Item", {{"ItemID", id},
                        {"ItemNo", number},
                        {"ItemDescription", description},
                        {"SalesGLAccountID", 1},
                        {"ItemTypeID", type},
                        {"Suspended", suspended}});
    }
    // Runs the list's Filter command; `choose` sets the dialog's choices before OK.
    void filterWith(const std::function<void(TfrmItemsFilter&)>& choose) {
        // The script is set before the command, because mnuFilterClick runs the dialog. The cast
        // is unchecked, so the next dialog opened must be the filter dialog.
        company.dialogs().modalActing([&](QDialog& d) {
            auto& filter = static_cast<TfrmItemsFilter&>(d);
            filter.FormShow();
            choose(filter);
            filter.btnOKClick();
        });
        list.mnuFilterClick();
    }
    // The tests call cboItemTypeChange themselves after choosing a type; that call is what
    // refreshes the subtypes.
    static void select(QComboBox* combo, qint64 id) { combo->setCurrentIndex(combo->findData(id)); }
    // Bold type in a column's title marks the column the list is sorted by.
    static bool boldTitle(const TfrmItems& l, int column) {
        return l.DBGrid1->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    }

    TfrmItems list;
};

TEST_P(ItemsList, FilterDialogBuildsTheFilterCaptionAndImageAndCancelRestores) {
    filterWith([](TfrmItemsFilter& f) { f.optSuspendedNo->setChecked(true); });
    EXPECT_EQ(list.tblItem.filter(), "(Suspended = false)");
    EXPECT_EQ(list.tblItem.recordCount(), 2);

    filterWith([](TfrmItemsFilter& f) {
        select(f.cboItemType, 2);
        f.cboItemTypeChange();
        f.optSuspendedYes->setChecked(true);
    });
    // Of the two items of type 2 only P-7 is suspended, so one row is left.
    EXPECT_EQ(list.tblItem.filter(), "(ItemTypeID = 2) AND (Suspended = true)");
    EXPECT_EQ(list.tblItem.recordCount(), 1);
    EXPECT_EQ(list.windowTitle(), "Items (Filtered)");
    EXPECT_TRUE(list.mnuFilter->isChecked());
    EXPECT_FALSE(list.findChild<QToolButton*>("imgFilterOff")->isHidden());

    // The list keeps its filter dialog between uses, so it can be examined here without running it
    // again.
    TfrmItemsFilter& filter = *list.frmItemsFilter;
    // FormShow sets the point that Cancel goes back to: type 2, no subtype, suspended items only.
    filter.FormShow();
    EXPECT_EQ(filter.SelectedItemTypeID(), 2);
    EXPECT_EQ(filter.cboItemSubtype->count(), 1) << "only the type's subtypes are offered";
    select(filter.cboItemType, 3);
    filter.cboItemTypeChange();
    EXPECT_EQ(filter.SelectedItemSubtypeID(), 0) << "a new type empties the subtype";
    // Leaves type, subtype and suspended choice all different from what FormShow found, so that
    // Cancel has to restore each of them.
    select(filter.cboItemSubtype, 7);
    filter.optSuspendedAll->setChecked(true);
    filter.btnCancelClick();
    EXPECT_EQ(filter.SelectedItemTypeID(), 2);
    EXPECT_EQ(filter.SelectedItemSubtypeID(), 0);
    EXPECT_TRUE(filter.optSuspendedYes->isChecked());

    // The Delete key empties the combo. With no type chosen, the subtypes of both types are
    // offered again, hence the count of 2.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(filter.cboItemType, &del);
    EXPECT_EQ(filter.SelectedItemTypeID(), 0);
    EXPECT_EQ(filter.cboItemSubtype->count(), 2);

    // Switching the filter off also resets the dialog's choices, so they do not go on describing a
    // filter that is no longer applied.
    list.imgFilterOffClick();
    EXPECT_FALSE(list.tblItem.filtered());
    EXPECT_EQ(list.windowTitle(), "Items");
    EXPECT_FALSE(list.mnuFilter->isChecked());
    EXPECT_TRUE(list.findChild<QToolButton*>("imgFilterOff")->isHidden());
    EXPECT_TRUE(filter.optSuspendedAll->isChecked());
}

TEST_P(ItemsList, FirstShowFitsTwelveRowsAndTitlesSortOrOpenSortBy) {
    list.applyFilter("(ItemTypeID = 2)");
    list.FormShow();  // a filter chosen before the first showing leaves the fitting to it
    list.show();
    QApplication::processEvents();
    // The grid is fitted to exactly twelve rows although the filter leaves only two, so the height
    // does not depend on the row count.
    EXPECT_EQ(list.DBGrid1->viewport()->height(), 12 * list.DBGrid1->verticalHeader()->defaultSectionSize());
    EXPECT_TRUE(boldTitle(list, 0));

    // Emitting the header's signal runs the same connected code as a click on the title, without
    // needing mouse coordinates.
    Q_EMIT list.DBGrid1->horizontalHeader()->sectionClicked(1);
    QApplication::processEvents();
    EXPECT_EQ(list.tblItem.indexName(), "ItemDescription1");
    EXPECT_TRUE(list.mnuSortDescription->isChecked());
    EXPECT_TRUE(boldTitle(list, 1));
    EXPECT_FALSE(boldTitle(list, 0));
    // With the type filter still on, the first row by description is \"Pump\"; by number it would
    // have been \"Zinc\".
    EXPECT_EQ(list.tblItem.fieldByName("ItemDescription").asString(), "Pump");

    // This column does not sort directly: clicking its title opens the sort menu, and the index
    // stays as it was until something is chosen there.
    Q_EMIT list.DBGrid1->horizontalHeader()->sectionClicked(2);
    EXPECT_TRUE(list.mnuSortBy->isVisible());
    list.mnuSortBy->close();
    EXPECT_EQ(list.tblItem.indexName(), "ItemDescription1");
}

TEST_P(ItemsList, PrintedListHasTheListsRowsInItsOrder) {
    list.mnuSortDescriptionClick();
    list.applyFilter("(ItemTypeID = 2)");
    // The report is given the list's own table, which is how it takes over the filter and order
    // set above.
    TrptItems report(list.tblItem);
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_FALSE(page.contains("Valve"));
    ASSERT_GE(page.indexOf("Zinc"), 0);
    // By number A-1 \"Zinc\" would come first, so \"Pump\" before \"Zinc\" shows that the report
    // follows the chosen sort.
    EXPECT_LT(page.indexOf("Pump"), page.indexOf("Zinc"));
}

TEST_P(ItemsList, DeleteAsksRefusesItemsInUseAndRemovesQuantityRows) {
    insert("IHist", {{"ItemID", 3}});
    // Item 2 gets one balance row with a quantity and one with zero; neither prevents the
    // deletion, and both must disappear with the item.
    insert("IBalance", {{"ItemID", 2}, {"WarehouseID", 1}, {"QtyOnHand", 3.0}});
    insert("IBalance", {{"ItemID", 2}, {"WarehouseID", 2}, {"QtyOnHand", 0.0}});
    ui::ScriptedDialogs& dialogs = company.dialogs();

    list.tblItem.locate({"ItemID"}, {3});
    // Even with OK as the answer, item 3 must stay, because it has a row in the history table.
    dialogs.answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    EXPECT_EQ(dialogs.lastLine(), "error: Unable to delete 'B-2: Valve'...\r"
                                  "Existen datos de Historia (transacciones registradas) para este item");

    list.tblItem.locate({"ItemID"}, {2});
    dialogs.answer(ui::Answer::Cancel);
    list.mnuDeleteClick();
    EXPECT_EQ(dialogs.lastLine(), "okCancel: Delete 'A-1: Zinc'?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Item WHERE ItemID = 2"), 1);

    dialogs.answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Item WHERE ItemID = 2"), 0);
    // No balance rows may be left behind for an item that no longer exists.
    EXPECT_EQ(count("SELECT COUNT(*) FROM IBalance"), 0);
    EXPECT_EQ(list.tblItem.recordCount(), 2);
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST_P(ItemsList, FindOffersTheFilteredItemsAndNamesAnItemTheListLacks) {
    list.applyFilter("(ItemTypeID = 2)");
    company.dialogs().modalActing([](QDialog& d) {
        auto& picker = static_cast<TfrmItemSearch&>(d);
        EXPECT_EQ(picker.windowTitle(), "Find Item");
        // The picker receives the list's filter, so it offers the two items of type 2 and not all
        // three.
        EXPECT_EQ(picker.tblItem.recordCount(), 2);
        picker.SetItemID(2);
        picker.accept();
    });
    list.btnFindClick();
    EXPECT_EQ(list.tblItem.fieldByName("ItemID").asInteger(), 2);

    company.dialogs().modalActing([](QDialog& d) {
        auto& picker = static_cast<TfrmItemSearch&>(d);
        picker.setBaseFilter({});  // the user reached an item the list does not hold
        picker.SetItemID(3);
        picker.accept();
    });
    list.btnFindClick();
    // Item 3 is of type 3 and hidden by the list's filter, so the list cannot move to it; the
    // message names it by number and description.
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'B-2: Valve' not found in list");

    // A letter typed in the grid opens the picker with that letter as its first key, passed on as
    // typed; the picker turns it into upper case itself.
    company.dialogs().modalActing([](QDialog& d) {
        EXPECT_EQ(static_cast<TfrmItemSearch&>(d).FirstKey, QChar('z'));
    });
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(list.DBGrid1, &typed);
    EXPECT_TRUE(company.dialogs().scriptDone());
    delete &TfrmItemSearch::instance();  // it reads this test's company only
}

TEST_P(ItemsList, ItemCommandsWaitForTheirWindowsAndHandThemTheItem) {
    struct Command {
        const char* kind;
        QAction* item;
        const char* button;
        // A pointer to member, so that one loop can run the handler belonging to each menu item
        // and button.
        void (TfrmItems::*run)();
    } commands[] = {
        {"ItemTotals", list.mnuTotals, "btnTotals", &TfrmItems::mnuTotalsClick},
        {"ItemHistory", list.mnuHistory, "btnHistory", &TfrmItems::mnuHistoryClick},
        {"ItemSalesHistory", list.mnuSalesHistory, "btnSales", &TfrmItems::mnuSalesHistoryClick},
    };
    list.tblItem.locate({"ItemID"}, {3});
    for (const Command& c : commands) {
        // An empty opener counts as no window for this kind, so the menu item and its button must
        // both be disabled.
        ui::windowRegistry().registerOpener(c.kind, {});
        list.FormShow();
        EXPECT_FALSE(c.item->isEnabled()) << c.kind;
        EXPECT_FALSE(list.findChild<QPushButton*>(c.button)->isEnabled()) << c.kind;

        // Zero is no item's id here, so a handler that never reaches the opener shows up as a
        // wrong value.
        qint64 opened = 0;
        ui::windowRegistry().registerOpener(c.kind, [&](qint64 id) {
            opened = id;
            return ui::WindowRegistry::OpenResult::Shown;
        });
        // FormShow is called again after the opener is registered, so that the commands are
        // enabled according to the registry's new state.
        list.FormShow();
        list.tblItem.locate({"ItemID"}, {3});
        EXPECT_TRUE(c.item->isEnabled()) << c.kind;
        (list.*c.run)();
        EXPECT_EQ(opened, 3) << c.kind;
        // The opener holds a reference to `opened`, which ends with this pass of the loop, so it
        // must not stay in the registry.
        ui::windowRegistry().registerOpener(c.kind, {});
    }
}

TEST_P(ItemsList, EditedItemSavedMovesTheListToIt) {
    addAccount(1, "4000");
    // The list is a member of the fixture and was not created through the registry, so it has to
    // be added there by hand.
    ui::windowRegistry().add(&list);
    list.tblItem.locate({"ItemID"}, {2});
    list.mnuEditClick();
    QPointer<TfrmItem> item = qobject_cast<TfrmItem*>(ui::windowRegistry().find("frmItem"));
    ASSERT_FALSE(item.isNull());
    typeInto(item->editItemDescription, "Anvil");
    // Moves the list off the edited item, so that finding it on item 2 afterwards can only come
    // from the save.
    list.tblItem.locate({"ItemID"}, {3});
    EXPECT_TRUE(item->btnOKClick());
    EXPECT_EQ(list.tblItem.fieldByName("ItemID").asInteger(), 2);
    EXPECT_EQ(list.tblItem.fieldByName("ItemDescription").asString(), "Anvil");
}

TEST_P(ItemsList, PickersListButtonShowsTheListUnfilteredOnTheItemAndPicksNothing) {
    registerInventory();
    // A second list, created through the registry and separate from the fixture's `list`, which
    // this test leaves alone.
    TfrmItems* shown = qobject_cast<TfrmItems*>(ui::windowRegistry().findOrCreate("frmItems"));
    ASSERT_NE(shown, nullptr);
    // Hides item 3, so the button has to drop the filter before the list can stand on that item.
    shown->applyFilter("(ItemTypeID = 2)");
    company.dialogs().modalActing([](QDialog& d) { static_cast<TfrmItemSearch&>(d).btnItemsClick(); });
    // Opening the list from the picker counts as no choice, so pick returns nothing even though it
    // started on item 3.
    EXPECT_FALSE(ui::pick({"Item", 3, {}, {}, {}, false, "ItemNo", {}}, {}));
    EXPECT_FALSE(shown->tblItem.filtered());
    EXPECT_EQ(shown->windowTitle(), "Items");
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->tblItem.fieldByName("ItemID").asInteger(), 3);
    // The fixture owns neither this list nor the shared picker; both are deleted here so that a
    // later test does not meet them.
    delete shown;
    delete &TfrmItemSearch::instance();
}

VORLIX_BOTH_BACKENDS(ItemsList);

}  // namespace
}  // namespace vorlix::inventory
