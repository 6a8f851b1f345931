// The sales charts wizard ("frmSalesCharts"): page 1 lists the twelve charts,
// page 2 shows the selection rows the chosen chart reads (the shared sales
// selection controls) and, for the rankings, the rank window. Preview builds
// the chart into a new chart window and returns to page 1 with every filter
// kept. Kept for as long as the program runs, shown modeless, reset at every
// show; Cancel only hides it.
#pragma once

#include "charts/RankingChart.h"
#include "charts/sales/SalesChartRequest.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorlix::sales {
class SalesSelectionControls;
}

namespace vorlix::charts {

class TfrmSalesChart;

// The option rows a chart shows; the others are hidden and not applied.
struct SalesChartRows {
    bool rankWindow, salesman, customer, itemType, subtype, item, country, dates;
};
SalesChartRows salesChartRows(SalesChart chart);

class TfrmSalesCharts : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmSalesCharts(QWidget* parent = nullptr);

    QWidget *PanelReports, *PanelOptions;
    QListWidget* lboReports;
    QLabel* lblReportTitle;
    QLineEdit *editShowFrom, *editShowTo;
    sales::SalesSelectionControls* controls;
    QPushButton *btnBack, *btnNext, *btnCancel;
    QString DateDisplayFormat;
    TfrmSalesChart* lastChart = nullptr;  // the newest chart window this wizard opened

    void FormShow();
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    // The selection of the chosen chart, its hidden rows left out.
    SalesChartRequest request() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* buildOptionsPage();
    void showOptions();
    void preview();
    bool readRanks(SalesChart chart, RankWindow& window);
    void refuseIn(QLineEdit* box, const QString& message);
    SalesChart chosen() const;

    std::vector<QWidget*> rankRow_;
    // label and editor of salesman, customer, item type, subtype, item, country, dates
    std::vector<std::vector<QWidget*>> rows_;
};

}  // namespace vorlix::charts
