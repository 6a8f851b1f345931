// A value computed by the report's own callback when the band prints.
#pragma once

#include "report/engine/ReportElement.h"

#include <QVariant>
#include <functional>

namespace vorlix::report {

class ReportExpression : public ReportElement {
  public:
    using Expression = std::function<QVariant()>;

    ReportExpression(const QRectF& rect, Expression expression, const QString& displayFormat = {})
        : ReportElement(rect), expression(std::move(expression)), displayFormat(displayFormat) {}

    Expression expression;
    QString displayFormat;

    void print(const PrintContext& context, QPointF origin, ReportPage& page) const override;
};

}  // namespace vorlix::report
