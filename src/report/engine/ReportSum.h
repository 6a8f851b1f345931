// A running sum of a field or an expression over the detail rows. Currency
// values add exactly; any other number turns the sum into a float. Every
// generation starts it from zero. With resetAfterPrint (group footers, page
// totals) the sum starts again after its band; without it (summary band) it is
// the report's total.
#pragma once

#include "report/engine/ReportElement.h"

#include <QVariant>
#include <cstdint>
#include <functional>

namespace vorlix::report {

class ReportSum : public ReportElement {
  public:
    using Expression = std::function<QVariant()>;

    ReportSum(const QRectF& rect, const QString& fieldName, const QString& displayFormat = {});
    ReportSum(const QRectF& rect, Expression expression, const QString& displayFormat = {});

    QString displayFormat;
    bool resetAfterPrint = true;

    // The sum so far: a Currency while only Currency values were added, else a double.
    QVariant total() const;

    void print(const PrintContext& context, QPointF origin, ReportPage& page) const override;
    void accumulate(ReportData* data) override;
    void bandDone() override;
    void resetRunningValues() override;

  private:
    QString fieldName_;
    Expression expression_;
    std::int64_t moneyUnits_ = 0;
    double floatSum_ = 0;
    bool sawFloat_ = false;
};

}  // namespace vorlix::report
