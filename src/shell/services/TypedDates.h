// Typed dates: the conversion behind every date a user types, and the
// normalisation of the short date format made once at start.
#pragma once

#include <QDate>
#include <QString>

namespace vorlix::shell {

// Converts `text` with ShortDateFormat/DateSeparator (Globals.h): "02/29/00", " 2/29/00" and
// "29/02/00" (with the separator in force) are 29 February 2000; a year 1900-1949
// becomes 2000-2049 and one above 2050 loses 100. Throws std::invalid_argument
// with the conversion message when the text is not a date.
QDate TextToDate(const QString& text);

struct DateFormat {
    QString format;  // "dd/MM/yyyy"
    QChar separator;
};
// Removes one "M" from "MMM" and one "d" from "ddd"; a separator other than
// "/", "-" or "." becomes "/" with a whole new format by the first letter.
DateFormat NormaliseDateFormat(const DateFormat& system);

}  // namespace vorlix::shell
