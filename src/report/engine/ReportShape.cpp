/*
 * Adds outline and fill as one shape item; the braces fill ShapeStyle in its declared order, pen
 * width before fill.
 */
#include "report/engine/ReportShape.h"

namespace vorlix::report {

void ReportShape::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    const auto kind = shape == Shape::Ellipse ? ReportItem::Kind::Ellipse : ReportItem::Kind::Rectangle;
    page.addShape(kind, rect.translated(origin), color, {penWidthMm, fill});
}

}  // namespace vorlix::report
