/*
 * Checks the period and year typed into the reports wizard and returns either the number to store
 * or the message to show.
 */
#include "inventory/reports/InvReportPeriod.h"

#include "ledger/common/FiscalPeriods.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

namespace {

// Empty text, 3.5 and numbers too large for an int all fail the conversion and give 0.
int typedInteger(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

PeriodEntry checkTypedPeriod(const QString& text) {
    const int period = typedInteger(text);
    if (period >= 1 && period <= 12)
        return period;
    return _("Period must be between 1 and 12");
}

PeriodEntry checkTypedYear(const QString& text) {
    // Typing 17 gives 2017 and 50 gives 1950; a negative result means the number was out of range.
    const int year = ledger::yearFromTwoDigits(typedInteger(text));
    if (year >= 0)
        return year;
    return _("Period invalid...") + "\n" + _("Enter year as 2 digits.") + "\n" + _("Example: for 2017 enter 17");
}

QString twoDigitYearText(int year) {
    return QString("%1").arg(year % 100, 2, 10, QChar('0'));
}

}  // namespace vorlix::inventory
