#include "shell/services/TypedDates.h"

#include "shell/Globals.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::shell {

namespace {

QDate convert(const QString& text) {
    // Days and months may be typed with one digit or two; Qt reads "yyyy" only as
    // four digits, and a typed "00" must still convert as a year.
    QString format = ShortDateFormat;
    format.replace("dd", "d").replace("MM", "M");
    QDate date = QDate::fromString(text, format);
    if (!date.isValid() && format.contains("yyyy"))
        date = QDate::fromString(text, QString(format).replace("yyyy", "yy"));
    if (!date.isValid())
        throw std::invalid_argument(
            _("'%1' is not a valid date").arg(text).toStdString());
    return date;
}

}  // namespace

QDate TextToDate(const QString& text) {
    const QString sep(DateSeparator);
    // " 2" as the mask shows a one-digit month, trimmed or not.
    const QString typed = text.trimmed();
    if (typed == "02" + sep + "29" + sep + "00" || typed == "2" + sep + "29" + sep + "00")
        return convert("02" + sep + "29" + sep + "2000");
    if (typed == "29" + sep + "02" + sep + "00")
        return convert("29" + sep + "02" + sep + "2000");

    const QDate date = convert(text);
    int year = date.year();
    if (year >= 1900 && year <= 1949)
        year += 100;
    else if (year > 2050)
        year -= 100;
    else
        return date;

    // The day is checked again: 29 February of a year that is no longer a leap year is refused.
    const QDate result(year, date.month(), date.day());
    if (!result.isValid())
        throw std::invalid_argument(_("'%1' is not a valid date").arg(text).toStdString());
    return result;
}

DateFormat NormaliseDateFormat(const DateFormat& system) {
    DateFormat result = system;
    if (const int at = result.format.indexOf("MMM"); at >= 0)
        result.format.remove(at, 1);
    if (const int at = result.format.indexOf("ddd"); at >= 0)
        result.format.remove(at, 1);
    if (result.separator != '/' && result.separator != '-' && result.separator != '.') {
        result.separator = '/';
        const QChar first = result.format.isEmpty() ? QChar() : result.format.at(0).toUpper();
        if (first == 'M')
            result.format = "MM/dd/yyyy";
        else if (first == 'D')
            result.format = "dd/MM/yyyy";
        else
            result.format = "yyyy/MM/dd";
    }
    return result;
}

}  // namespace vorlix::shell
