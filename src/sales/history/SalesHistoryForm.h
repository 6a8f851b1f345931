// The sales history window ("frmSalesHistory"): one row per line of a posted
// AR invoice, narrowed by the sales history filter, in one of 22 orders and up
// to a chosen number of rows. It prints and exports what it shows and opens
// the invoice of a row. One instance, created by the filter; closing frees it;
// the first showing sizes it to 12 rows.
#pragma once

#include "engine/Query.h"
#include "sales/common/SalesSelection.h"
#include "shell/lists/QueryListWindow.h"
#include "ui/controls/DataSource.h"

#include <vector>

class QComboBox;

namespace vorlix::sales {

class TfrmSalesHistory : public shell::QueryListWindow {
    Q_OBJECT
  public:
    explicit TfrmSalesHistory(QWidget* parent = nullptr);
    ~TfrmSalesHistory() override;

    engine::Query qryARInvDet;
    ui::DataSource dsARInvDet;
    QComboBox* cboTop = nullptr;
    std::vector<QAction*> sortItems;  // the 22 orders, as SalesHistoryQuery::sorts()

    // The filter's OK: FROM, WHERE and dates of `selection`, then the query
    // opens. False when the engine refused (its error was shown).
    bool applySelection(const SalesSelection& selection);
    // The order of entry `index` of SalesHistoryQuery::sorts().
    void sortBy(int index);
    int currentSort() const { return sort_; }

    void mnuFilterClick() override;
    void imgFilterOffClick() override;
    // The window painted first, then the rows read again keeping the current one.
    void mnuRefreshClick() override;
    void mnuPrintClick() override;
    void mnuInvoiceClick();
    void cboTopChange(int index);
    void DBGrid1TitleClick(int column);

  protected:
    void buildMenus(QMenuBar& bar) override;
    void buildButtons() override;
    void setupGrid() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void addSortMenu(QMenu* view);
    void reopen();

    int sort_ = 0;
};

}  // namespace vorlix::sales
