// Number and date display formats (see DisplayFormat.h).
#include "DisplayFormat.h"

#include "platform/Gettext.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace vorlix::engine {

namespace {

bool isPatternChar(QChar c) {
    return c == '#' || c == '0' || c == ',' || c == '.';
}

// One section of a pattern: literal prefix, digit pattern, literal suffix.
struct Section {
    QString prefix, suffix;
    int minInteger = 0, minDecimals = 0, maxDecimals = 0;
    bool grouping = false;
};

Section parseSection(const QString& text) {
    Section s;
    int i = 0;
    while (i < text.size() && !isPatternChar(text[i]))
        s.prefix += text[i++];
    bool afterPoint = false;
    for (; i < text.size() && isPatternChar(text[i]); ++i) {
        const QChar c = text[i];
        if (c == '.')
            afterPoint = true;
        else if (c == ',')
            s.grouping = s.grouping || !afterPoint;
        else if (afterPoint) {
            ++s.maxDecimals;
            if (c == '0')
                s.minDecimals = s.maxDecimals;
        } else if (c == '0') {
            ++s.minInteger;
        }
    }
    s.suffix = text.mid(i);
    s.prefix.remove('"');
    s.suffix.remove('"');
    return s;
}

QString groupDigits(const QString& digits, const QString& separator) {
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

QString formatAbsolute(double absValue, const Section& s) {
    const QLocale locale;
    QString text = QString::number(absValue, 'f', s.maxDecimals);
    QString integer = text.section('.', 0, 0);
    QString decimals = text.section('.', 1);
    while (decimals.size() > s.minDecimals && decimals.endsWith('0'))
        decimals.chop(1);
    if (integer == "0" && s.minInteger == 0)
        integer.clear();
    integer = integer.rightJustified(s.minInteger, '0');
    if (s.grouping)
        integer = groupDigits(integer, locale.groupSeparator());
    QString result = integer;
    if (!decimals.isEmpty())
        result += locale.decimalPoint() + decimals;
    return s.prefix + result + s.suffix;
}

}  // namespace

QString formatNumber(double value, const QString& pattern) {
    if (pattern.isEmpty())
        return QString::number(value, 'g', 15);
    const QStringList sections = pattern.split(';');
    const Section positive = parseSection(sections[0]);
    // Rounding decides the sign: -0.001 shown with two decimals is zero.
    const double scale = std::pow(10.0, positive.maxDecimals);
    const double rounded = std::round(value * scale) / scale;
    if (rounded == 0 && sections.size() > 2 && !sections[2].isEmpty())
        return formatAbsolute(0, parseSection(sections[2]));
    if (rounded < 0) {
        if (sections.size() > 1 && !sections[1].isEmpty())
            return formatAbsolute(-value, parseSection(sections[1]));
        return '-' + formatAbsolute(-value, positive);
    }
    return formatAbsolute(std::abs(value), positive);
}

QString formatDate(const QDate& date, const QString& pattern) {
    if (!date.isValid())
        return {};
    return pattern.isEmpty() ? QLocale().toString(date, QLocale::ShortFormat)
                             : platform::languageLocale().toString(date, pattern);
}

}  // namespace vorlix::engine
