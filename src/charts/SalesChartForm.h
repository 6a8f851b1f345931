// The chart window: every chart of the sales and GL charts wizards is shown
// here from the ChartContent its builder made. The user switches between line,
// bar and pie, shows or hides legend and point labels, sizes the labels,
// zooms, pans with the right mouse button and prints. The window computes no
// figure of its own.
#pragma once

#include "charts/ChartContent.h"

#include <QMainWindow>
#include <array>

class QAction;
class QMenu;
class QChart;
class QLineSeries;
class QBarSeries;
class QBarSet;
class QPieSeries;
class QValueAxis;
class QBarCategoryAxis;
class QGraphicsSimpleTextItem;

namespace vorlix::charts {

class ChartPanView;

class TfrmSalesChart : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfrmSalesChart(const ChartContent& content, QWidget* parent = nullptr);

    void mnuPrintClick();
    void mnuLineClick();
    void mnuBarClick();
    void mnuPieClick();
    void mnuLegendClick();
    void mnuLabelsClick();
    void mnuLabelFont7Click();
    void mnuLabelFont8Click();
    void mnuLabelFont9Click();
    void mnuZoomInClick();
    void mnuZoomOutClick();
    void mnuZoomResetClick();
    void mnuRightMouseDragClick();

    QChart* Chart1 = nullptr;
    ChartPanView* view = nullptr;
    QValueAxis* LeftAxis = nullptr;
    QBarCategoryAxis* BottomAxis = nullptr;
    int ShownClientHeight = 0;
    int PrintResolution = 0;
    std::array<QLineSeries*, 10> LineSeries{};
    std::array<QBarSet*, 10> BarSeries{};
    QBarSeries* Bars = nullptr;  // holds the bar slots, one set each
    QPieSeries* PieSeries = nullptr;
    QStringList footLines() const { return foot_; }

    QAction* mnuPrint = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuChartType = nullptr;
    QAction* mnuLine = nullptr;
    QAction* mnuBar = nullptr;
    QAction* mnuPie = nullptr;
    QAction* mnuLegend = nullptr;
    QAction* mnuLabels = nullptr;
    QMenu* mnuLabelFont = nullptr;
    QAction* mnuLabelFont7 = nullptr;
    QAction* mnuLabelFont8 = nullptr;
    QAction* mnuLabelFont9 = nullptr;
    QMenu* mnuZoom = nullptr;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuZoomOut = nullptr;
    QAction* mnuZoomReset = nullptr;
    QAction* mnuRightMouseDrag = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenu();
    void buildSeries(const ChartContent& content);
    void placeFoot();
    void showAxes(bool on);
    void setLabelSize(int size);
    void enableLabelItems(bool on);
    int clientHeight() const;

    QStringList foot_;
    double axisMin_ = 0;  // the builder's range, which Reset brings back
    double axisMax_ = 0;
    QGraphicsSimpleTextItem* footItem_ = nullptr;
};

// Creates a chart window for `content`, freed when closed, and shows it modeless.
TfrmSalesChart* showChart(const ChartContent& content);

}  // namespace vorlix::charts
