/*
 * Adds a shape item whose rectangle's corners are the line's ends; the fill keeps its transparent
 * default.
 */
#include "report/engine/ReportLine.h"

namespace vorlix::report {

void ReportLine::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    page.addShape(ReportItem::Kind::Line, rect.translated(origin), color, {penWidthMm});
}

}  // namespace vorlix::report
