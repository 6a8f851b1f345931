/*
 * Sorts values by their type to get a number or a printable text. numericValue() decides what
 * counts as a number, and formatValue() builds on it once nulls and Currency are dealt with.
 */
#include "report/engine/ValueText.h"

#include "engine/Currency.h"
#include "engine/DisplayFormat.h"

#include <QDateTime>

namespace vorlix::report {

std::optional<double> numericValue(const QVariant& value) {
    if (value.userType() == qMetaTypeId<engine::Currency>())
        return value.value<engine::Currency>().toDouble();
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Double:
        case QMetaType::Float:
            return value.toDouble();
        default:
            // Text is not parsed: a string "12" gives no number, nor does a bool.
            return std::nullopt;
    }
}

QString formatValue(const QVariant& value, const QString& format) {
    // Has to come first: a null double would otherwise be printed as a zero.
    if (value.isNull())
        return QString();
    // Has to precede numericValue(), which accepts Currency as well and would turn it into a
    // double.
    if (value.userType() == qMetaTypeId<engine::Currency>())  // from its exact units, as a window shows it
        return engine::formatMoney(value.value<engine::Currency>(), format);
    if (const auto number = numericValue(value))
        return engine::formatNumber(*number, format);
    if (value.typeId() == QMetaType::QDate)
        return engine::formatDate(value.toDate(), format);
    if (value.typeId() == QMetaType::QDateTime)
        return engine::formatDateTime(value.toDateTime(), format);
    return value.toString();
}

}  // namespace vorlix::report
