// The sales history window ("frmSalesHistory"): one row per line of a posted
// AR invoice, narrowed by the sales history filter, in one of 22 orders and up
// to a chosen number of rows. It prints and exports what it shows and opens
// the invoice of a row. One instance, created by the filter; closing frees it.
#pragma once

#include "engine/Query.h"
#include "sales/common/SalesSelection.h"
#include "shell/mainwindow/MenuWindow.h"
#include "ui/controls/DataSource.h"

#include <QWidget>
#include <vector>

class QAction;
class QComboBox;
class QToolButton;

namespace vorlix::ui {
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::sales {

class TfrmSalesHistory : public QWidget, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmSalesHistory(QWidget* parent = nullptr);
    ~TfrmSalesHistory() override;

    engine::Query qryARInvDet;
    ui::DataSource dsARInvDet;
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* mnuFilter = nullptr;  // ticked while a filter condition is in force
    QToolButton* imgFilterOff = nullptr;
    QComboBox* cboTop = nullptr;
    std::vector<QAction*> sortItems;  // the 22 orders, as SalesHistoryQuery::sorts()

    // First row current, caption with "(Filtered)" while filtered; the first
    // showing sizes the window to 12 rows.
    void FormShow() override;
    // The filter's OK: FROM, WHERE and dates of `selection`, then the query
    // opens. False when the engine refused (its error was shown).
    bool applySelection(const SalesSelection& selection);
    // The order of entry `index` of SalesHistoryQuery::sorts().
    void sortBy(int index);
    int currentSort() const { return sort_; }

    void mnuFilterClick();
    void imgFilterOffClick();
    void mnuRefreshClick();
    void mnuPrintClick();
    void mnuExportClick();
    void mnuInvoiceClick();
    void cboTopChange(int index);
    void DBGrid1TitleClick(int column);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildButtonBar();
    void setupGrid();
    void reopen();

    ui::ListWindowFrame* frame_ = nullptr;
    int sort_ = 0;
};

}  // namespace vorlix::sales
