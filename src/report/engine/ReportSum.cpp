/*
 * Keeps a running total in two parts, Currency as whole units and other numbers as a double, and
 * joins them only when the total is asked for. accumulate() adds a value, print() shows the total
 * without changing it, and bandDone() then clears it if resetAfterPrint is set.
 */
#include "report/engine/ReportSum.h"

#include "report/engine/ReportData.h"
#include "report/engine/ValueText.h"
#include "engine/Currency.h"

namespace vorlix::report {

ReportSum::ReportSum(const QRectF& rect, const QString& fieldName, const QString& displayFormat)
    : ReportElement(rect), displayFormat(displayFormat), fieldName_(fieldName) {}

ReportSum::ReportSum(const QRectF& rect, Expression expression, const QString& displayFormat)
    : ReportElement(rect), displayFormat(displayFormat), expression_(std::move(expression)) {}

QVariant ReportSum::total() const {
    const auto money = engine::Currency::fromUnits(moneyUnits_);
    // One float is enough to make the result a double, even a float of 0, hence the flag: money
    // 10.50 and a float 2 give 12.5.
    if (sawFloat_)
        return floatSum_ + money.toDouble();
    return QVariant::fromValue(money);
}

void ReportSum::print(const PrintContext&, QPointF origin, ReportPage& page) const {
    const QVariant value = total();
    addText(page, origin, formatValue(value, displayFormat), numericValue(value), displayFormat);
}

void ReportSum::accumulate(ReportData* data) {
    QVariant value;
    // An expression takes precedence over the field. With neither an expression nor data the value
    // stays invalid and adds nothing.
    if (expression_)
        value = expression_();
    else if (data)
        value = data->value(fieldName_);
    if (value.userType() == qMetaTypeId<engine::Currency>()) {
        // Checked: a total beyond the range throws rather than printing a wrapped figure.
        moneyUnits_ = (engine::Currency::fromUnits(moneyUnits_) + value.value<engine::Currency>()).units();
    } else if (const auto number = numericValue(value)) {
        floatSum_ += *number;
        sawFloat_ = true;
    }
}

void ReportSum::bandDone() {
    if (resetAfterPrint)
        resetRunningValues();
}

void ReportSum::resetRunningValues() {
    moneyUnits_ = 0;
    floatSum_ = 0;
    sawFloat_ = false;
}

}  // namespace vorlix::report
