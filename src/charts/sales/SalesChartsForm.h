// The sales charts wizard ("frmSalesCharts"): page 1 lists the twelve charts,
// page 2 shows the selection rows the chosen chart reads (the shared sales
// selection controls) and, for the rankings, the rank window. Preview builds
// the chart into a new chart window and returns to page 1 with every filter
// kept. Kept for as long as the program runs, shown modeless, reset at every
// show; Cancel only hides it.
#pragma once

#include "charts/ChartWizard.h"
#include "charts/RankingChart.h"
#include "charts/sales/SalesChartRequest.h"

#include <vector>

class QComboBox;
class QLineEdit;

namespace vorlix::sales {
class SalesSelectionControls;
}

namespace vorlix::charts {

// The option rows a chart shows; the others are hidden and not applied.
struct SalesChartRows {
    bool rankWindow, salesman, customer, itemType, subtype, item, country, dates;
};
SalesChartRows salesChartRows(SalesChart chart);

class TfrmSalesCharts : public ChartWizard {
    Q_OBJECT
  public:
    explicit TfrmSalesCharts(QWidget* parent = nullptr);

    QLineEdit *editShowFrom, *editShowTo;
    sales::SalesSelectionControls* controls;
    QString DateDisplayFormat;

    void FormShow() override;
    void btnCancelClick() override;
    // The selection of the chosen chart, its hidden rows left out.
    SalesChartRequest request() const;

  private:
    QWidget* buildOptionsPage();
    void showOptions() override;
    void preview() override;
    bool readRanks(SalesChart chart, RankWindow& window);
    void refuseIn(QLineEdit* box, const QString& message);
    SalesChart chosen() const;

    std::vector<QWidget*> rankRow_;
    // label and editor of salesman, customer, item type, subtype, item, country, dates
    std::vector<std::vector<QWidget*>> rows_;
};

}  // namespace vorlix::charts
