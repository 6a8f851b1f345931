/*
 * Turns a right-button drag into scrolling: the press stores the position, each move scrolls by
 * the distance since the last one, and the release ends the drag. Other mouse events go on to
 * QChartView.
 */
#include "charts/ChartPanView.h"

#include <QMouseEvent>

namespace vorlix::charts {

ChartPanView::ChartPanView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRubberBand(QChartView::NoRubberBand);
    setRenderHint(QPainter::Antialiasing);
}

void ChartPanView::setPanning(bool on) {
    panning_ = on;
    if (!on)
        dragging_ = false;  // a drag under way stops at once
}

void ChartPanView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && panning_) {
        dragging_ = true;
        last_ = event->position().toPoint();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ChartPanView::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && panning_) {
        const QPoint now = event->position().toPoint();
        const QPoint delta = now - last_;
        // Widget y grows downwards but the chart scrolls up for a positive dy, so only x is
        // negated and the plot follows the pointer.
        chart()->scroll(-delta.x(), delta.y());
        last_ = now;
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void ChartPanView::mouseReleaseEvent(QMouseEvent* event) {
    // After setPanning(false) in mid-drag, the release goes to the base class.
    if (event->button() == Qt::RightButton && dragging_) {
        dragging_ = false;
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

}  // namespace vorlix::charts
