/*
 * Prints the prefix followed by a value taken from the context at print time: with prefix "Page "
 * and pageNumber 3 the text is "Page 3". dateTimeFormat affects the print time only.
 */
#include "report/engine/ReportSystemField.h"

#include "report/engine/ValueText.h"

namespace vorlix::report {

void ReportSystemField::print(const PrintContext& context, QPointF origin, ReportPage& page) const {
    QString value;
    switch (kind) {
    case Kind::PageNumber: value = QString::number(context.pageNumber); break;
    case Kind::RowPageNumber: value = QString::number(context.rowPageNumber); break;
    case Kind::PrintTime: value = formatValue(context.printTime, dateTimeFormat); break;
    }
    addText(page, origin, prefix + value);
}

}  // namespace vorlix::report
