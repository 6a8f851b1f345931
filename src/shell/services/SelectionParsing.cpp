/*
 * Turns the typed text of selection edits into dates, numbers and amounts, and throws the message
 * to show when a value is refused. Readers that take `QString&` may replace unreadable text with
 * "0" before checking it, so a caller can show the changed text even after a throw.
 */
#include "shell/services/SelectionParsing.h"

#include "engine/DisplayFormat.h"
#include "shell/services/TwoDigitYear.h"
#include "shell/services/TypedDates.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::shell {

namespace {

// Not a whole number: the edit shows "0" and reads so.
void zeroUnlessInteger(QString& text) {
    bool ok = false;
    // toInt also fails on a number too large for int, so that becomes "0" as well.
    text.trimmed().toInt(&ok);
    if (!ok)
        text = "0";
}

}  // namespace

QDate ParseDateEdit(const QString& text) {
    bool blank = true;
    for (const QChar c : text)
        if (c.isDigit() || c.isLetter())
            blank = false;
    if (blank)
        return {};
    const QString typed = text.trimmed();
    const QDate date = TextToDate(typed);
    // Two typed year digits read 00..50 as 2000..2050: the conversion leaves 50 in 1950.
    const bool twoDigitYear = typed.size() <= 8;
    // "01/01/50" has 8 characters and moves from 1950 to 2050; "01/01/1950" has 10 and stays.
    return twoDigitYear && date.year() == 1950 ? date.addYears(100) : date;
}

QDate ParseAsOfDateEdit(const QString& text) {
    const QDate date = ParseDateEdit(text);
    return date.isValid() ? date : TextToDate(QString());
}

int ParsePeriodEdit(QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    zeroUnlessInteger(text);
    const int period = text.trimmed().toInt();
    // "abc" has become "0" by now and is refused here like a typed 0.
    if (period < 1 || period > 12)
        throw std::runtime_error(_("Period must be between 1 and 12 if selected").toStdString());
    return period;
}

int ParseYearEdit(QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    zeroUnlessInteger(text);
    // The result always holds a year here, since only blank text gives none and that has returned
    // above.
    return *yearFromTwoDigits(text, _("Period invalid..."));
}

engine::Currency ParseMinOwingEdit(QString& text) {
    bool ok = false;
    double value = text.trimmed().toDouble(&ok);  // C locale: no thousands separators
    if (!ok) {
        text = "0";
        value = 0;
    }
    // Currency units are ten-thousandths, so this is 100,000.
    const engine::Currency limit = engine::Currency::fromUnits(100000LL * 10000);
    if (value < 0 || value > 100000)
        throw std::runtime_error((_("Min Owing must be between 0 and ") +
                                  engine::formatMoney(limit, "#,###,##0.00#")).toStdString());
    return engine::Currency::fromDouble(value);
}

int ParseMinDaysEdit(QString& text) {
    // Blank text has no early return here: it becomes "0" and reads as 0 days.
    zeroUnlessInteger(text);
    const int days = text.trimmed().toInt();
    if (days < 0 || days > 100)
        throw std::runtime_error(_("Min Days Old must be between 0 and 100").toStdString());
    return days;
}

}  // namespace vorlix::shell
