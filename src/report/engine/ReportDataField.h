// A field of the report's current row, in the element's display format or,
// when that is empty, in the field's own display text.
#pragma once

#include "report/engine/ReportElement.h"

namespace vorlix::report {

class ReportDataField : public ReportElement {
  public:
    ReportDataField(const QRectF& rect, const QString& fieldName, const QString& displayFormat = {})
        : ReportElement(rect), fieldName(fieldName), displayFormat(displayFormat) {}

    QString fieldName;
    QString displayFormat;

    void print(const PrintContext& context, QPointF origin, ReportPage& page) const override;
};

}  // namespace vorlix::report
