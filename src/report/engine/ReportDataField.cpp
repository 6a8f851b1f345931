/*
 * Prints a field of the context's data, which during sub-detail rows is the sub-detail's own
 * source. The numeric value goes along with the text, whichever way the text was formed.
 */
#include "report/engine/ReportDataField.h"

#include "report/engine/ReportData.h"
#include "report/engine/ValueText.h"

namespace vorlix::report {

void ReportDataField::print(const PrintContext& context, QPointF origin, ReportPage& page) const {
    if (!context.data)
        return;
    const QVariant value = context.data->value(fieldName);
    const QString text =
        displayFormat.isEmpty() ? context.data->displayText(fieldName) : formatValue(value, displayFormat);
    addText(page, origin, text, numericValue(value), displayFormat);
}

}  // namespace vorlix::report
