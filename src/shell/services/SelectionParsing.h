// How selection dialogs and report wizards read their typed dates, periods and years.
// Each reader throws the message to show; the widgets put the focus back first.
#pragma once

#include "engine/Currency.h"

#include <QDate>
#include <QString>

namespace vorlix::shell {

// A date edit's text: the empty mask (blanks and separators only) is no date
// (null); otherwise shell::TextToDate, with two-digit years 00..50 in
// 2000..2050 and 51..99 in 1951..1999.
// Throws std::invalid_argument with the conversion message.
QDate ParseDateEdit(const QString& text);

// An as-of date edit: as ParseDateEdit, but no text is the conversion error.
QDate ParseAsOfDateEdit(const QString& text);

// A period edit: empty is 0 (none); a text that is not a whole number becomes
// "0" in `text` (and is refused); 1..12 is the period. Throws
// std::runtime_error "Period must be between 1 and 12 if selected".
int ParsePeriodEdit(QString& text);

// A two-digit year edit: empty is 0 (none); a text that is not a whole number
// becomes "0" (the year 2000); 0..49 gives 20xx, 50..99 19xx. Throws
// std::runtime_error with the three-line "Period invalid..." message.
int ParseYearEdit(QString& text);

// A minimum owing edit: a text that is not a plain number (thousands
// separators included) becomes "0"; 0..100,000 is the amount, rounded to four
// decimals. Throws std::runtime_error "Min Owing must be between 0 and 100,000.00".
engine::Currency ParseMinOwingEdit(QString& text);

// A minimum age edit: a text that is not a whole number becomes "0"; 0..100 is
// the number of days. Throws std::runtime_error "Min Days Old must be between 0 and 100".
int ParseMinDaysEdit(QString& text);

}  // namespace vorlix::shell
