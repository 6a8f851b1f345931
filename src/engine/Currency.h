// Money as the books keep it: a fixed-point amount with four decimals, held as
// a count of ten-thousandths. Arithmetic on it is exact; conversion from a
// floating-point value rounds half away from zero to the fourth decimal.
#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>

namespace vorlix::engine {

class Currency {
public:
    constexpr Currency() = default;

    // Rounds x to four decimals, half away from zero.
    static Currency fromDouble(double x);
    static constexpr Currency fromUnits(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    // Parses "1234.5", "-20", "0.0001" (decimal point "."). Returns false on anything else.
    static bool parse(const QString& text, Currency* out);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / 10000.0; }
    // Plain decimal text with "." and no grouping, trailing zeros removed: "1234.5", "-20", "0".
    QString toPlainString() const;

    constexpr Currency operator+(Currency o) const { return Currency(units_ + o.units_); }
    constexpr Currency operator-(Currency o) const { return Currency(units_ - o.units_); }
    constexpr Currency operator-() const { return Currency(-units_); }
    Currency& operator+=(Currency o) { units_ += o.units_; return *this; }
    Currency& operator-=(Currency o) { units_ -= o.units_; return *this; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t u) : units_(u) {}
    std::int64_t units_ = 0;
};

}  // namespace vorlix::engine

Q_DECLARE_METATYPE(vorlix::engine::Currency)
