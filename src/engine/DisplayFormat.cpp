// Number and date display formats (see DisplayFormat.h). A grid formats every
// cell through here, so each pattern is parsed once per thread and locale and
// kept; amounts are formatted from their integer units, without a double.
#include "DisplayFormat.h"

#include "platform/Gettext.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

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

// positive;negative;zero, the last two only when given and not empty.
struct NumberPattern {
    Section positive;
    std::optional<Section> negative, zero;
};

NumberPattern parseNumberPattern(const QString& pattern) {
    const QStringList sections = pattern.split(';');
    NumberPattern p{parseSection(sections[0]), {}, {}};
    if (sections.size() > 1 && !sections[1].isEmpty())
        p.negative = parseSection(sections[1]);
    if (sections.size() > 2 && !sections[2].isEmpty())
        p.zero = parseSection(sections[2]);
    return p;
}

// Dates shown per pattern: a list shows the same few dates again and again.
constexpr qsizetype kDatesKept = 4096;

// Parsed patterns and formatted dates of one thread, under the locale and the
// program language (month and day names) they were made for.
struct FormatCache {
    QLocale locale;
    QString language;
    QLocale dateLocale;
    QString group, point;
    QHash<QString, NumberPattern> numbers;
    QHash<QString, QHash<qint64, QString>> dates;  // by pattern, then by Julian day
    // The pattern used last of each kind, found again without hashing it: a
    // column shows every cell in the same pattern.
    QString lastNumber, lastDate;
    const NumberPattern* lastNumberPattern = nullptr;
    QHash<qint64, QString>* lastDates = nullptr;
    bool ready = false;
};

FormatCache& cache() {
    thread_local FormatCache c;
    const QLocale now;
    const QString language = platform::currentLanguage();
    if (!c.ready || !(now == c.locale) || language != c.language) {
        c.locale = now;
        c.language = language;
        c.dateLocale = platform::languageLocale();
        c.group = now.groupSeparator();
        c.point = now.decimalPoint();
        c.numbers.clear();
        c.dates.clear();
        c.lastNumberPattern = nullptr;
        c.lastDates = nullptr;
        c.ready = true;
    }
    return c;
}

const NumberPattern& numberPattern(FormatCache& c, const QString& pattern) {
    if (c.lastNumberPattern == nullptr || pattern != c.lastNumber) {
        auto it = c.numbers.constFind(pattern);
        if (it == c.numbers.constEnd())
            it = c.numbers.insert(pattern, parseNumberPattern(pattern));
        c.lastNumber = pattern;
        c.lastNumberPattern = &*it;
    }
    return *c.lastNumberPattern;
}

QHash<qint64, QString>& datesShown(FormatCache& c, const QString& pattern) {
    if (c.lastDates == nullptr || pattern != c.lastDate) {
        c.lastDate = pattern;
        c.lastDates = &c.dates[pattern];
    }
    return *c.lastDates;
}

QString groupDigits(const QString& digits, const QString& separator) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

// The integer digits and the decimals (already rounded) laid out by `s`.
QString layOut(QString integer, QString decimals, const Section& s, const FormatCache& c) {
    while (decimals.size() > s.minDecimals && decimals.endsWith('0'))
        decimals.chop(1);
    if (integer == "0" && s.minInteger == 0)
        integer.clear();
    integer = integer.rightJustified(s.minInteger, '0');
    if (s.grouping)
        integer = groupDigits(integer, c.group);
    QString result = s.prefix + integer;
    if (!decimals.isEmpty())
        result += c.point + decimals;
    return result + s.suffix;
}

QString formatAbsolute(double absValue, const Section& s, const FormatCache& c) {
    const QString text = QString::number(absValue, 'f', s.maxDecimals);
    const qsizetype point = text.indexOf('.');
    return point < 0 ? layOut(text, {}, s, c) : layOut(text.left(point), text.mid(point + 1), s, c);
}

std::int64_t powerOfTen(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Ten-thousandths rounded half away from zero to the section's decimals.
std::int64_t roundUnits(std::int64_t absUnits, int decimals) {
    if (decimals >= 4)
        return absUnits;
    const std::int64_t step = powerOfTen(4 - decimals);
    return (absUnits + step / 2) / step * step;
}

QString formatAbsoluteUnits(std::int64_t absUnits, const Section& s, const FormatCache& c) {
    const std::int64_t rounded = roundUnits(absUnits, s.maxDecimals);
    // The four decimals of the units, then zeros for any further pattern decimals.
    char16_t decimals[24];
    int kept = std::min(s.maxDecimals, int(std::size(decimals)));
    std::int64_t fraction = rounded % 10000;
    for (int d = 3; d >= 0; --d, fraction /= 10)
        if (d < kept)
            decimals[d] = char16_t(u'0' + fraction % 10);
    for (int d = 4; d < kept; ++d)
        decimals[d] = u'0';
    while (kept > s.minDecimals && decimals[kept - 1] == u'0')
        --kept;
    char16_t digits[24];
    int first = int(std::size(digits));
    for (std::int64_t whole = rounded / 10000; whole > 0 || first == int(std::size(digits)); whole /= 10)
        digits[--first] = char16_t(u'0' + whole % 10);
    if (rounded / 10000 == 0 && s.minInteger == 0)
        first = int(std::size(digits));
    const int length = int(std::size(digits)) - first;

    QString out;
    out.reserve(s.prefix.size() + s.suffix.size() + 2 * (s.minInteger + length) + kept + 1);
    out += s.prefix;
    const int width = std::max(length, s.minInteger);
    for (int i = 0; i < width; ++i) {
        if (s.grouping && i > 0 && (width - i) % 3 == 0)
            out += c.group;
        out += QChar(i < width - length ? u'0' : digits[first + i - (width - length)]);
    }
    if (kept > 0) {
        out += c.point;
        out += QStringView(decimals, kept);
    }
    out += s.suffix;
    return out;
}

}  // namespace

QString formatNumber(double value, const QString& pattern) {
    if (pattern.isEmpty())
        return QString::number(value, 'g', 15);
    FormatCache& c = cache();
    const NumberPattern& p = numberPattern(c, pattern);
    // Rounding decides the sign: -0.001 shown with two decimals is zero.
    const double scale = std::pow(10.0, p.positive.maxDecimals);
    const double rounded = std::round(value * scale) / scale;
    if (rounded == 0 && p.zero)
        return formatAbsolute(0, *p.zero, c);
    if (rounded < 0) {
        if (p.negative)
            return formatAbsolute(-value, *p.negative, c);
        return '-' + formatAbsolute(-value, p.positive, c);
    }
    return formatAbsolute(std::abs(value), p.positive, c);
}

QString formatMoney(Currency amount, const QString& pattern) {
    if (pattern.isEmpty())
        return formatNumber(amount.toDouble(), pattern);
    FormatCache& c = cache();
    const NumberPattern& p = numberPattern(c, pattern);
    const std::int64_t units = amount.units();
    const std::int64_t absUnits = units < 0 ? -units : units;
    const std::int64_t rounded = roundUnits(absUnits, p.positive.maxDecimals);
    if (rounded == 0 && p.zero)
        return formatAbsoluteUnits(0, *p.zero, c);
    if (units < 0 && rounded != 0) {
        if (p.negative)
            return formatAbsoluteUnits(absUnits, *p.negative, c);
        return '-' + formatAbsoluteUnits(absUnits, p.positive, c);
    }
    return formatAbsoluteUnits(absUnits, p.positive, c);
}

QString formatDate(const QDate& date, const QString& pattern) {
    if (!date.isValid())
        return {};
    FormatCache& c = cache();
    QHash<qint64, QString>& texts = datesShown(c, pattern);
    if (const auto it = texts.constFind(date.toJulianDay()); it != texts.constEnd())
        return *it;
    if (texts.size() >= kDatesKept)
        texts.clear();
    // The default locale's order and separators, the language's month names.
    const QString text =
        c.dateLocale.toString(date, pattern.isEmpty() ? c.locale.dateFormat(QLocale::ShortFormat) : pattern);
    texts.insert(date.toJulianDay(), text);
    return text;
}

QString formatDateTime(const QDateTime& moment, const QString& pattern) {
    if (!moment.isValid())
        return {};
    const FormatCache& c = cache();
    return c.dateLocale.toString(moment,
                                 pattern.isEmpty() ? c.locale.dateTimeFormat(QLocale::ShortFormat) : pattern);
}

}  // namespace vorlix::engine
