// A rectangle or an ellipse, outlined and optionally filled.
#pragma once

#include "report/engine/ReportElement.h"

namespace vorlix::report {

class ReportShape : public ReportElement {
  public:
    enum class Shape { Rectangle, Ellipse };

    ReportShape(const QRectF& rect, Shape shape = Shape::Rectangle) : ReportElement(rect), shape(shape) {}

    Shape shape;
    double penWidthMm = 0.2;
    QColor fill = Qt::transparent;

    void print(const PrintContext& context, QPointF origin, ReportPage& page) const override;
};

}  // namespace vorlix::report
