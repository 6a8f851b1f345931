// Display formats of the windows: number patterns such as
// "#,###,##0.00#;(#,###,##0.00#)" or "#,###,##0.00#;#,###,##0.00#CR" (sections
// for positive;negative;zero values, '0' a required digit, '#' an optional one,
// ',' grouping, '.' the decimal point, anything else literal text) and Qt date
// patterns such as "dd/MM/yyyy". Separators follow the default QLocale.
#pragma once

#include "Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vorlix::engine {

// Formats `value` by `pattern`; an empty pattern gives the shortest exact text.
QString formatNumber(double value, const QString& pattern);
// The same for an amount, rounded half away from zero from its exact units.
QString formatMoney(Currency amount, const QString& pattern);

// Formats `date` by a Qt date pattern, or the default locale's short format
// when empty; month and day names are those of the program's language.
QString formatDate(const QDate& date, const QString& pattern);
// The same for a date and time ("Printed at" of a report's footer).
QString formatDateTime(const QDateTime& moment, const QString& pattern);

}  // namespace vorlix::engine
