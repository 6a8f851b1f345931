// The inventory history window ("frmInvHistory"): the rows of "IHist.DAT",
// newest first, with the item, type and warehouse, narrowed by the history
// filter. It prints and exports what it shows and opens the document a row
// came from. One instance, modeless; closing hides it.
#pragma once

#include "engine/Query.h"
#include "shell/mainwindow/MenuWindow.h"
#include "ui/DataSource.h"

#include <QWidget>

class QAction;
class QToolButton;

namespace vorlix::ui {
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::inventory {

class TfrmInvHistory : public QWidget, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmInvHistory(QWidget* parent = nullptr);
    ~TfrmInvHistory() override;

    engine::Query qryIHist;
    ui::DataSource dsIHist;
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* mnuFilter = nullptr;  // ticked while a filter is in force
    QToolButton* imgFilterOff = nullptr;

    // First row current, caption with "(Filtered)" while filtered; on the
    // first showing the window is sized to 12 rows.
    void FormShow() override;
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
    // Empties the filter dialog when it exists (a failure is ignored).
    static void resetFilterDialog();

    void mnuFilterClick();
    void imgFilterOffClick();
    void mnuRefreshClick();
    void mnuPrintClick();
    void mnuExportClick();
    void mnuSourceClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void buildMenus();
    void buildButtonBar();
    void setupGrid();

    void reopen();

    ui::ListWindowFrame* frame_ = nullptr;
    QString filter_;
};

}  // namespace vorlix::inventory
