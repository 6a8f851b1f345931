// Fixed-point money: conversions between text, doubles and ten-thousandths,
// and the checked arithmetic.
#include "Currency.h"

#include "EngineError.h"

#include <algorithm>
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
    // [spaces][+|-][digits][.digits][spaces], with a digit on either side of the point.
    const QChar* at = text.constData();
    const QChar* end = at + text.size();
    while (at != end && at->isSpace())
        ++at;
    while (end != at && (end - 1)->isSpace())
        --end;
    const bool negative = at != end && *at == u'-';
    if (at != end && (*at == u'-' || *at == u'+'))
        ++at;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    std::int64_t whole = 0;
    int wholeDigits = 0;
    for (; at != end && isDigit(*at); ++at, ++wholeDigits) {
        if (wholeDigits == 14)
            return false;
        whole = whole * 10 + (at->unicode() - u'0');
    }
    std::int64_t frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (at != end && *at == u'.') {
        for (++at; at != end && isDigit(*at); ++at, ++fracDigits) {
            // Digits beyond the fourth decimal round half away from zero.
            if (fracDigits < 4)
                frac = frac * 10 + (at->unicode() - u'0');
            else if (fracDigits == 4)
                roundUp = *at >= u'5';
        }
    }
    if (at != end || (wholeDigits == 0 && fracDigits == 0))
        return false;
    for (int d = std::min(fracDigits, 4); d < 4; ++d)
        frac *= 10;
    const std::int64_t units = whole * 10000 + frac + (roundUp ? 1 : 0);
    *out = Currency(negative ? -units : units);
    return true;
}

QString Currency::toPlainString() const {
    // Written into a buffer: every amount a server is sent passes through here.
    const std::uint64_t absUnits =
        units_ < 0 ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    char text[32];
    char* at = text;
    if (units_ < 0)
        *at++ = '-';
    at = std::to_chars(at, text + sizeof text, absUnits / 10000).ptr;
    unsigned fraction = unsigned(absUnits % 10000);
    if (fraction != 0)
        *at++ = '.';
    for (unsigned scale = 1000; fraction != 0; scale /= 10) {
        *at++ = char('0' + fraction / scale);
        fraction %= scale;
    }
    return QString::fromLatin1(text, at - text);
}

}  // namespace vorlix::engine
