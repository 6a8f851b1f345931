// The chart view of the chart window: rectangle zoom off, and the plot dragged
// with the right mouse button while panning is allowed.
#pragma once

#include <QChartView>
#include <QPoint>

namespace vorlix::charts {

class ChartPanView : public QChartView {
    Q_OBJECT
  public:
    explicit ChartPanView(QChart* chart, QWidget* parent = nullptr);
    void setPanning(bool on);
    bool panning() const { return panning_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool panning_ = true;
    bool dragging_ = false;
    QPoint last_;
};

}  // namespace vorlix::charts
