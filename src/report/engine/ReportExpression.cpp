/*
 * Calls the expression once per print for both text and number; an empty std::function would throw
 * here.
 */
#include "report/engine/ReportExpression.h"

#include "report/engine/ValueText.h"

namespace vorlix::report {

void ReportExpression::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    const QVariant value = expression();
    addText(page, origin, formatValue(value, displayFormat), numericValue(value), displayFormat);
}

}  // namespace vorlix::report
