// Fixed-point money: conversions between text, doubles and ten-thousandths,
// and the checked arithmetic.
#include "Currency.h"

#include "EngineError.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace vorlix::engine {

namespace {

[[noreturn]] void outOfRange(const QString& what) {
    throw EngineError(ValueOutOfRange, what);
}

void checkOverflow(bool overflowed) {
    if (overflowed)
        outOfRange(QStringLiteral("The amount is beyond the range the books can keep"));
}

}  // namespace

Currency Currency::fromDouble(double x) {
    if (!std::isfinite(x))
        outOfRange(QStringLiteral("'%1' is not a number").arg(x));
    // 2^63 ten-thousandths, with room for the rounding below.
    if (std::abs(x) >= 922337203685477.0)
        outOfRange(QStringLiteral("The amount %1 is beyond the range the books can keep").arg(x, 0, 'f', 0));
    if (std::abs(x) < 0.00005)
        return Currency();
    // Fast path for the amounts read from every row: well below 2^50 ten-thousandths
    // and near a whole one, the product rounds as the shortest form would.
    const double scaled = x * 10000.0;
    if (std::abs(scaled) < 1125899906842624.0) {
        const double whole = std::round(scaled);
        if (std::abs(scaled - whole) < 0.25)
            return Currency(static_cast<std::int64_t>(whole));
    }
    // The shortest form that reads back as x: the decimal that was stored.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed).ptr;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::int64_t units = 0;
    for (; p < end && *p != '.'; ++p)
        units = units * 10 + (*p - '0');
    if (p < end)
        ++p;  // the decimal point
    for (int decimal = 0; decimal < 4; ++decimal)
        units = units * 10 + (p < end ? *p++ - '0' : 0);
    if (p < end && *p >= '5')
        ++units;
    return Currency(negative ? -units : units);
}

bool Currency::isStorable() const {
    std::uint64_t digits = units_ < 0 ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    while (digits != 0 && digits % 10 == 0)
        digits /= 10;
    int count = 0;
    for (; digits != 0; digits /= 10)
        ++count;
    return count <= kSignificantDigits;
}

void Currency::checkStorable() const {
    if (!isStorable())
        outOfRange(QStringLiteral("The amount %1 has more than %2 significant digits and cannot be kept exactly")
                       .arg(toPlainString())
                       .arg(kSignificantDigits));
}

Currency Currency::operator+(Currency o) const {
    std::int64_t r = 0;
    checkOverflow(__builtin_add_overflow(units_, o.units_, &r));
    return Currency(r);
}

Currency Currency::operator-(Currency o) const {
    std::int64_t r = 0;
    checkOverflow(__builtin_sub_overflow(units_, o.units_, &r));
    return Currency(r);
}

Currency Currency::operator-() const {
    std::int64_t r = 0;
    checkOverflow(__builtin_sub_overflow(std::int64_t(0), units_, &r));
    return Currency(r);
}

bool Currency::parse(const QString& text, Currency* out) {
    static const QRegularExpression re("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$");
    const auto m = re.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    const QString whole = m.captured(2).isEmpty() ? "0" : m.captured(2);
    QString frac = m.captured(3);
    if (whole.size() > 14)
        return false;
    // Digits beyond the fourth decimal round half away from zero.
    const bool roundUp = frac.size() > 4 && frac.at(4) >= '5';
    frac = frac.left(4).leftJustified(4, '0');
    std::int64_t units = whole.toLongLong() * 10000 + frac.toLongLong() + (roundUp ? 1 : 0);
    if (m.captured(1) == "-")
        units = -units;
    *out = Currency(units);
    return true;
}

QString Currency::toPlainString() const {
    const std::uint64_t absUnits =
        units_ < 0 ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    QString text = QString::number(absUnits / 10000);
    QString frac = QString::number(absUnits % 10000).rightJustified(4, '0');
    while (frac.endsWith('0'))
        frac.chop(1);
    if (!frac.isEmpty())
        text += '.' + frac;
    return units_ < 0 ? '-' + text : text;
}

}  // namespace vorlix::engine
