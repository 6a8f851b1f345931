// The checks of the period and the two-digit year typed into the inventory
// reports wizard (its default period is ledger::fiscalPeriodOf of today).
#pragma once

#include <QString>
#include <variant>

namespace vorlix::inventory {

// A check's outcome: the value to store, or the message to raise.
using PeriodEntry = std::variant<int, QString>;

// A typed period: 1..12, else "Period must be between 1 and 12". A text that
// is no whole number counts as 0.
PeriodEntry checkTypedPeriod(const QString& text);

// A typed two-digit year: 0..99 gives the four-digit year (50 and above 19xx,
// below 2000 + value); a text that is no whole number counts as 0 (2000);
// anything else gives the year message.
PeriodEntry checkTypedYear(const QString& text);

// The text a year edit shows while it is being typed in: the last two digits.
QString twoDigitYearText(int year);

}  // namespace vorlix::inventory
