// The inventory totals window and its filter, offscreen: the filter and sort
// lines, the caption and status line, Find, History on a line, the printed
// list and the openers the items list calls.
#include "inv_history_fixture.h"

#include "inventory/history/InvHistoryFilterForm.h"
#include "inventory/history/InvHistoryForm.h"
#include "inventory/history/InvTotalsFilterForm.h"
#include "inventory/history/InvTotalsForm.h"
#include "inventory/history/InvTotalsReport.h"
#include "inventory/history/ItemChoiceEdit.h"
#include "inventory/items/ItemCombos.h"
#include "inventory/items/ItemSearchForm.h"
#include "ledger/inquiry/GLFilterNumberBox.h"
#include "ui/DBGrid.h"
#include "ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>

namespace vorlix::inventory {
namespace {

// Follows the totals window from each way it can be opened: its filter dialog, showOnItem(), the
// registered openers and direct construction. Filter and sort are single lines of the query's SQL,
// so the tests compare those lines as well as the rows they produce. The history window and both
// filter dialogs are shared instances, which lets a test check that opening one window also
// updates the dialog belonging to it.
class InvTotalsWindow : public test::InvHistoryTest {
  protected:
    static TfrmInvTotalsFilter& filter() {
        return ui::singleInstance<TfrmInvTotalsFilter>("frmInvTotalsFilter");
    }
    // Uses find(), which creates nothing, so a null result shows that no totals window has been
    // opened.
    static TfrmInvTotals* totals() {
        return qobject_cast<TfrmInvTotals*>(ui::windowRegistry().find("frmInvTotals"));
    }
    // The title of the column sorted by is bold, and the grid's model reports that through the
    // header's font role.
    static bool boldTitle(const TfrmInvTotals& w, int column) {
        return w.DBGrid1->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    }
    // Packs item and warehouse into one number: item 7 in warehouse 2 gives 7 * 10 + 2 = 72. This
    // stays unambiguous while warehouse ids are below 10. The dataset is left at its end.
    static QList<qint64> lines(engine::Dataset& q) {
        QList<qint64> out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName("ItemID").asInteger() * 10 + q.fieldByName("WarehouseID").asInteger();
        return out;
    }
};

TEST_P(InvTotalsWindow, FilterWritesTheFilterLineAndNothingChosenEmptiesIt) {
    TfrmInvTotalsFilter& f = filter();
    chooseId(*f.cboWarehouse, 2);
    chooseId(*f.cboItemType, 5);
    // No totals window exists yet, so OK has to create and show it as well as set the filter.
    f.btnOKClick();
    TfrmInvTotals* window = totals();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->qryIBalance.sql[kInvTotalsFilterLine],
              "WHERE (B.WarehouseID = 2) AND (ItemTypeID = 5)");
    // Item 8 is of type 6 and has no stock in warehouse 2, which leaves item 7 there as the only
    // line.
    EXPECT_EQ(lines(window->qryIBalance), QList<qint64>{72});
    EXPECT_EQ(window->windowTitle(), "Inventory Totals (Filtered)");

    f.btnResetClick();
    f.btnOKClick();
    EXPECT_EQ(window->qryIBalance.sql[kInvTotalsFilterLine], "");
    EXPECT_FALSE(window->mnuFilter->isChecked());
    EXPECT_EQ(window->windowTitle(), "Totales Inventario");
    EXPECT_EQ(window->findChild<QStatusBar*>()->currentMessage(),
              "Cantidad disponible no se reduce para las facturas no registradas.");
    // All three stock rows return, in item number order. Item 9 has none and so has no line.
    EXPECT_EQ(lines(window->qryIBalance), (QList<qint64>{71, 72, 81}));
}

TEST_P(InvTotalsWindow, SortByDescriptionTurnsItsTitleBoldAndThePrintedListKeepsFilterAndSort) {
    TfrmInvTotals window;
    EXPECT_TRUE(boldTitle(window, 0));
    window.sortBy(InvTotalsSort::Description);
    EXPECT_TRUE(boldTitle(window, 1));
    EXPECT_FALSE(boldTitle(window, 0));
    EXPECT_EQ(lines(window.qryIBalance), (QList<qint64>{71, 72, 81}));  // "Pump" before "Valve"

    // Filtering after the sort checks that replacing one SQL line leaves the other alone; the
    // report is then given both.
    window.showFiltered(invTotalsFilterLine({.warehouseId = 1}));
    TrptInvTotals report(db(), false);
    report.openWith(window.qryIBalance.sql);
    EXPECT_EQ(report.qryIBalance.sql, window.qryIBalance.sql);
    EXPECT_EQ(lines(report.qryIBalance), (QList<qint64>{71, 81}));
}

TEST_P(InvTotalsWindow, FindNamesAnItemWithoutStockAndOffersOnlyTheFilteredItem) {
    // Opens the window on item 7 and also enters that item in the filter dialog, which a user
    // would see on opening it next.
    TfrmInvTotals::showOnItem(7);
    TfrmInvTotals* window = totals();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->qryIBalance.sql[kInvTotalsFilterLine], "WHERE (B.ItemID = 7)");
    EXPECT_EQ(filter().SelectedItemID(), 7);
    // The action is set up before the click because the picker runs modally inside btnFindClick(),
    // which returns only after it closes.
    company.dialogs().modalActing([](QDialog& d) {
        auto& picker = static_cast<TfrmItemSearch&>(d);
        EXPECT_EQ(picker.windowTitle(), "Find Item");
        EXPECT_EQ(picker.tblItem.recordCount(), 1);
        picker.SetItemID(7);
        picker.accept();
    });
    window->btnFindClick();

    window->imgFilterOffClick();
    EXPECT_EQ(window->windowTitle(), "Totales Inventario");
    // The last line is item 8 in warehouse 1. Starting there makes it visible if the failed search
    // below moves the line.
    window->qryIBalance.last();
    company.dialogs().modalActing([](QDialog& d) {
        auto& picker = static_cast<TfrmItemSearch&>(d);
        EXPECT_GT(picker.tblItem.recordCount(), 1);
        // Item 9 exists but has no stock, so the picker offers it although the totals list has no
        // line for it.
        picker.SetItemID(9);
        picker.accept();
    });
    window->btnFindClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'Z-9: Zinc' not found in list");
    EXPECT_EQ(window->qryIBalance.fieldByName("ItemID").asInteger(), 8);  // the line did not move
    EXPECT_TRUE(company.dialogs().scriptDone());
    // The picker is one shared instance, so it is deleted here rather than carried over, table
    // included, to the next test.
    delete &TfrmItemSearch::instance();
}

TEST_P(InvTotalsWindow, HistoryOnALineShowsThatItemAndWarehouse) {
    TfrmInvTotals window;
    window.qryIBalance.first();
    window.qryIBalance.next();  // item 7 in warehouse 2
    window.mnuHistoryClick();
    auto* history = qobject_cast<TfrmInvHistory*>(ui::windowRegistry().find("frmInvHistory"));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->filterText(), "(ItemID = 7) AND (WarehouseID = 2)");
    EXPECT_TRUE(history->mnuFilter->isChecked());
    EXPECT_EQ(history->windowTitle(), "Inventory History (Filtered)");
    // Of the three history rows of item 7, only row 1 is in warehouse 2.
    EXPECT_EQ(history->qryIHist.recordCount(), 1);
    // The dialog has to show the same choice as the window. Year and period stay on all, as a
    // totals line has neither.
    auto& dialog = ui::singleInstance<TfrmInvHistoryFilter>("frmInvHistoryFilter");
    EXPECT_EQ(dialog.SelectedItemID(), 7);
    EXPECT_EQ(dialog.item->editItem->text(), "Pump");
    EXPECT_EQ(dialog.SelectedWarehouseID(), 2);
    EXPECT_TRUE(dialog.year->all());
    EXPECT_TRUE(dialog.period->all());
}

TEST_P(InvTotalsWindow, ItemsListOpenersShowTheItemAndTotalsWithoutOneRunsTheFilterFirst) {
    EXPECT_EQ(ui::windowRegistry().openDocument("ItemHistory", 8), ui::WindowRegistry::OpenResult::Shown);
    auto* history = qobject_cast<TfrmInvHistory*>(ui::windowRegistry().find("frmInvHistory"));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->filterText(), "(ItemID = 8)");

    // The answer is set before the opener runs, because id 0 stands for no item and makes it run
    // the filter dialog modally first.
    company.dialogs().modal(QDialog::Rejected);
    ui::windowRegistry().openDocument("ItemTotals", 0);
    EXPECT_EQ(company.dialogs().lastLine(), "runModal: frmInvTotalsFilter");
    EXPECT_EQ(totals(), nullptr);  // cancelled: no window

    ui::windowRegistry().openDocument("ItemTotals", 8);
    ASSERT_NE(totals(), nullptr);
    EXPECT_EQ(totals()->qryIBalance.sql[kInvTotalsFilterLine], "WHERE (B.ItemID = 8)");
    EXPECT_TRUE(totals()->isVisible());
}

VORLIX_BOTH_BACKENDS(InvTotalsWindow);

}  // namespace
}  // namespace vorlix::inventory
