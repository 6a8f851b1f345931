#include "report/engine/ReportSystemField.h"

#include "report/engine/ValueText.h"

namespace vorlix::report {

void ReportSystemField::print(const PrintContext& context, QPointF origin, ReportPage& page) const {
    const QString value = kind == Kind::PageNumber ? QString::number(context.pageNumber)
                                                   : formatValue(context.printTime, dateTimeFormat);
    addText(page, origin, prefix + value);
}

}  // namespace vorlix::report
