// Fixed-point money: conversions between text, doubles and ten-thousandths.
#include "Currency.h"

#include <algorithm>
#include <cmath>

namespace vorlix::engine {

Currency Currency::fromDouble(double x) {
    // Round the scaled value; adding a tiny bias corrects binary noise such as
    // 1.00005 being stored as 1.0000499999.
    const double scaled = x * 10000.0;
    const double bias = std::abs(scaled) * 1e-12;
    return Currency(static_cast<std::int64_t>(std::round(scaled + (scaled < 0 ? -bias : bias))));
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
    const std::int64_t absUnits = units_ < 0 ? -units_ : units_;
    QString text = QString::number(absUnits / 10000);
    QString frac = QString::number(absUnits % 10000).rightJustified(4, '0');
    while (frac.endsWith('0'))
        frac.chop(1);
    if (!frac.isEmpty())
        text += '.' + frac;
    return units_ < 0 ? '-' + text : text;
}

}  // namespace vorlix::engine
