/*
 * Holds the rules for the period and year options, apart from the window that shows them. The
 * entry checks turn an edit's text into a stored number, 0 standing for an empty edit, and leave
 * the stored number alone when they refuse. Preview then calls check, which tests the stored
 * numbers against each other and copies them into the request.
 */
#include "charts/gl/GLChartOptions.h"

#include "ledger/common/FiscalPeriods.h"
#include "ui/Translate.h"

namespace vorlix::charts {

namespace {

// Empty: nullopt; not a whole number: the text becomes "0".
std::optional<int> typedNumber(QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // The caller sees the rewritten text and goes on with 0, which for a period lies outside 1 to
    // 12 and is refused.
    if (!ok)
        text = "0";
    return ok ? value : 0;
}

std::optional<GLOptionRefusal> validatePeriod(QString& text, int& period, GLOptionControl control,
                                              const QString& message) {
    const auto typed = typedNumber(text);
    if (!typed) {
        period = 0;
        return std::nullopt;
    }
    if (*typed < 1 || *typed > 12)
        return GLOptionRefusal{control, message};
    period = *typed;
    return std::nullopt;
}

QString yearRequiredMessage() {
    return QString::fromUtf8("El año debe ingresarse si el período ingresó");
}

}  // namespace

std::optional<GLOptionRefusal> GLChartOptions::ValidatePeriodEdit(QString& text) {
    return validatePeriod(text, GLPeriod, GLOptionControl::Period,
                          _("Period must be between 1 and 12") + QString::fromUtf8(" si se ingresó"));
}

std::optional<GLOptionRefusal> GLChartOptions::ValidatePeriodToEdit(QString& text) {
    return validatePeriod(text, GLPeriodTo, GLOptionControl::PeriodTo,
                          _("Period To must be between 1 and 12 if entered"));
}

std::optional<GLOptionRefusal> GLChartOptions::ValidateYearEdit(QString& text, int& year,
                                                                GLOptionControl control) {
    const auto typed = typedNumber(text);
    if (!typed) {
        year = 0;
        return std::nullopt;
    }
    // A negative answer marks a number that cannot be taken as a year; it is refused before the
    // stored year changes.
    const int full = ledger::yearFromTwoDigits(*typed);
    if (full < 0)
        return GLOptionRefusal{control, _("Period invalid...") + "\n" + _("Enter year as 2 digits.") + "\n" +
                                            _("Example: for 2017 enter 17")};
    year = full;
    return std::nullopt;
}

std::variant<GLChartRequest, GLOptionRefusal> GLChartOptions::check(GLChartRequest choices,
                                                                    bool printerInstalled) {
    if (!printerInstalled)
        return GLOptionRefusal{
            GLOptionControl::Period,
            "You do not have a default printer defined.\n\nTo preview or print reports a printer "
            "must be defined, though not necessarily attached."};
    if (GLPeriod > 0 && GLYear == 0)
        return GLOptionRefusal{GLOptionControl::Year, yearRequiredMessage()};
    // Year To is borrowed before the next test, so that test refuses only when Year From is 0 as
    // well.
    if (GLPeriodTo > 0 && GLYearTo == 0)
        GLYearTo = GLYear;
    if (GLPeriodTo > 0 && GLYearTo == 0)
        return GLOptionRefusal{GLOptionControl::YearTo, yearRequiredMessage()};
    choices.period = GLPeriod;
    choices.year = GLYear;
    choices.periodTo = GLPeriodTo;
    choices.yearTo = GLYearTo;
    choices.periodFrom = GLPeriod > 0 ? GLPeriod : 1;
    choices.periodToUsed = GLPeriodTo > 0 ? GLPeriodTo : 12;
    // Year and period form one number to compare: 5/2017 to 3/2017 gives 201703 < 201705 and is
    // refused, while equal ends pass. Without a Year To the range is open and the test is skipped.
    // The defaults 1 and 12 must be set by now, so that a year alone counts as the whole year.
    if (GLYearTo > 0 && GLYearTo * 100 + choices.periodToUsed < GLYear * 100 + choices.periodFrom)
        return GLOptionRefusal{GLOptionControl::PeriodTo,
                               _("Period To (if entered) must be after Period From")};
    const bool accountChart =
        choices.chart == GLChart::AccountByPeriod || choices.chart == GLChart::AccountByYear;
    if (accountChart && choices.accountId == 0)
        return GLOptionRefusal{GLOptionControl::Account, "La cuenta debe ser seleccionada"};
    return choices;
}

QString twoDigitYearText(int year) {
    // Pads to two digits, so 2007 shows as "07".
    return year == 0 ? QString() : QString("%1").arg(year % 100, 2, 10, QChar('0'));
}

}  // namespace vorlix::charts
