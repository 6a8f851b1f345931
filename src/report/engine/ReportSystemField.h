// The page number (of the report or within the current detail row) or the
// time the report was printed, after a fixed prefix ("Page ", "Printed at ").
#pragma once

#include "report/engine/ReportElement.h"

namespace vorlix::report {

class ReportSystemField : public ReportElement {
  public:
    enum class Kind { PageNumber, RowPageNumber, PrintTime };

    ReportSystemField(const QRectF& rect, Kind kind, const QString& prefix = {})
        : ReportElement(rect), kind(kind), prefix(prefix) {}

    Kind kind;
    QString prefix;
    QString dateTimeFormat;  // Qt format; empty: the locale's short date and time

    void print(const PrintContext& context, QPointF origin, ReportPage& page) const override;
};

}  // namespace vorlix::report
