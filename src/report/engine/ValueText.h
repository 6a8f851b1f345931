// Turning a field or expression value into the text a report prints. Numbers
// and dates use the engine's display formats, so a report and a window show a
// value alike.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::report {

// Numbers (Currency from its exact units) and dates by `format`, date-times by
// a Qt pattern; an empty format gives the value's plain text. Null gives "".
QString formatValue(const QVariant& value, const QString& format);

// The value as a number when it is one (integers, floats, Currency).
std::optional<double> numericValue(const QVariant& value);

}  // namespace vorlix::report
