#include "report/engine/ReportLine.h"

namespace vorlix::report {

void ReportLine::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    ReportItem item;
    item.kind = ReportItem::Kind::Line;
    item.rect = rect.translated(origin);
    item.color = color;
    item.penWidthMm = penWidthMm;
    page.items.push_back(std::move(item));
}

}  // namespace vorlix::report
