// The inventory totals window ("frmInvTotals"): the quantity on hand of every
// item in every warehouse (one line per "IBalance" row), narrowed by the
// totals filter and sorted by item number or description. Find locates an
// item's first line; History opens the inventory history on a line's item and
// warehouse. One instance, modeless; closing hides it; the first showing sizes
// it to 13 lines. The caption "Totales Inventario" is fixed Spanish text.
//
// The filter dialog and the openers write line kInvTotalsFilterLine of
// qryIBalance; the window's sort commands write line kInvTotalsSortLine.
#pragma once

#include "engine/Query.h"
#include "inventory/history/InvHistoryFilter.h"
#include "shell/lists/QueryListWindow.h"
#include "ui/controls/DataSource.h"

namespace vorlix::inventory {

class TfrmInvTotals : public shell::QueryListWindow {
    Q_OBJECT
  public:
    explicit TfrmInvTotals(QWidget* parent = nullptr);
    ~TfrmInvTotals() override;

    engine::Query qryIBalance;
    ui::DataSource dsIBalance;

    // Writes `filterLine` (empty: every line), re-runs the query, then brings
    // the window up (FormShow when already visible).
    void showFiltered(const QString& filterLine);

    // The items list: the window (created when missing) on item `itemId`, with
    // the filter dialog reset and holding the item; 0 runs the main menu's
    // command instead (the filter dialog first). Checks the right first.
    static void showOnItem(qint64 itemId);

    void sortBy(InvTotalsSort sort);
    InvTotalsSort sortOrder() const { return sort_; }
    void mnuFilterClick() override;
    void imgFilterOffClick() override;
    void mnuPrintClick() override;
    void mnuHistoryClick();
    // The item picker ("Find Item"), offering only the filtered item while the
    // window is filtered on one; `firstKey` typed in the grid, empty from Find.
    void btnFindClick(const QString& firstKey = {});

  protected:
    void buildMenus(QMenuBar& bar) override;
    void buildButtons() override;
    void setupGrid() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Moves to the first line of `itemId`; false (staying put) when it has none.
    bool locateItem(qint64 itemId);

    QAction* sortItemNo_ = nullptr;
    QAction* sortDescription_ = nullptr;
    InvTotalsSort sort_ = InvTotalsSort::ItemNo;
};

}  // namespace vorlix::inventory
