// Fixed-point money: conversions between text, doubles and ten-thousandths.
#include "Currency.h"

#include <QRegularExpression>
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
