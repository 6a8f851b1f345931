/*
 * Gives elements their default font and turns band positions into page positions: a rect at (2, 1)
 * in a band at (10, 50) lands at (12, 51).
 */
#include "report/engine/ReportElement.h"

namespace vorlix::report {

ReportElement::ReportElement(const QRectF& rect) : rect(rect), font("Arial", 10) {}

void ReportElement::addText(ReportPage& page, QPointF origin, QString text, std::optional<double> number,
                            const QString& numberFormat) const {
    page.addText(rect.translated(origin), std::move(text), font, alignment, color, number, numberFormat);
}

}  // namespace vorlix::report
