#include "report/engine/ReportShape.h"

namespace vorlix::report {

void ReportShape::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    ReportItem item;
    item.kind = shape == Shape::Ellipse ? ReportItem::Kind::Ellipse : ReportItem::Kind::Rectangle;
    item.rect = rect.translated(origin);
    item.color = color;
    item.penWidthMm = penWidthMm;
    item.fill = fill;
    page.items.push_back(std::move(item));
}

}  // namespace vorlix::report
