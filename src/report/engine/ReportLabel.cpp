/*
 * Hands the caption to addText as it is; the print context plays no part.
 */
#include "report/engine/ReportLabel.h"

namespace vorlix::report {

void ReportLabel::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    addText(page, origin, caption);
}

}  // namespace vorlix::report
