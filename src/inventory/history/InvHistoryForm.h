// The inventory history window ("frmInvHistory"): the rows of "IHist.DAT",
// newest first, with the item, type and warehouse, narrowed by the history
// filter. It prints and exports what it shows and opens the document a row
// came from (Source). One instance, modeless; closing hides it; the first
// showing sizes it to 12 rows.
#pragma once

#include "engine/Query.h"
#include "shell/lists/QueryListWindow.h"
#include "ui/controls/DataSource.h"

namespace vorlix::inventory {

class TfrmInvHistory : public shell::QueryListWindow {
    Q_OBJECT
  public:
    explicit TfrmInvHistory(QWidget* parent = nullptr);
    ~TfrmInvHistory() override;

    engine::Query qryIHist;
    ui::DataSource dsIHist;

    // The main menu: re-reads, resets the filter dialog and shows every row.
    void resetFromMenu(bool existed) override;
    // The filter dialog's OK: filters on `filter` (invHistoryFilterText;
    // empty: every row), then FormShow. An engine error is shown.
    void applyFilter(const QString& filter);
    // The filter in force ("(ItemID = 7)"); empty when none.
    const QString& filterText() const { return filter_; }

    // The items list and the totals window: the window (created when missing)
    // on item `itemId`, and on warehouse `warehouseId` unless 0, with the
    // filter dialog reset and preset the same way. Checks the right first.
    static void showOnItem(qint64 itemId, qint64 warehouseId = 0);

    void mnuFilterClick() override;
    void imgFilterOffClick() override;
    void mnuPrintClick() override;
    void mnuSourceClick();

  protected:
    void buildMenus(QMenuBar& bar) override;
    void setupGrid() override;

  private:
    // Empties the filter dialog when it exists (a failure is ignored).
    static void resetFilterDialog();
    void reopen();

    QString filter_;
};

}  // namespace vorlix::inventory
