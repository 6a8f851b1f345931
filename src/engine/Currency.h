// Money as the books keep it: a fixed-point amount with four decimals, held as
// a count of ten-thousandths. Arithmetic on it is exact and checked: a result
// beyond the 64-bit range throws instead of wrapping. Conversion from a
// floating-point value is exact: it reads the double's shortest decimal form.
#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>

namespace vorlix::engine {

class Currency {
public:
    // The digits a stored amount may have: SQLite keeps amounts as doubles,
    // which hold every decimal of up to 15 significant digits exactly.
    static constexpr int kSignificantDigits = 15;

    constexpr Currency() = default;

    // The double's shortest decimal form, rounded to four decimals half away
    // from zero (so 1.00005, held as 1.0000499999..., gives 1.0001). Throws
    // EngineError(ValueOutOfRange) for NaN, infinities and values beyond the range.
    static Currency fromDouble(double x);
    static constexpr Currency fromUnits(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    // Parses "1234.5", "-20", "0.0001" (decimal point "."). Returns false on anything else.
    static bool parse(const QString& text, Currency* out);

    constexpr std::int64_t units() const { return units_; }
    // The nearest double: exact to the last digit for every storable amount.
    double toDouble() const { return static_cast<double>(units_) / 10000.0; }
    // Plain decimal text with "." and no grouping, trailing zeros removed: "1234.5", "-20", "0".
    QString toPlainString() const;

    // At most kSignificantDigits significant digits: both backends keep it unchanged.
    bool isStorable() const;
    // Throws EngineError(ValueOutOfRange) naming the amount when it is not storable.
    void checkStorable() const;

    // Checked: a result beyond the range throws EngineError(ValueOutOfRange).
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t u) : units_(u) {}
    std::int64_t units_ = 0;
};

}  // namespace vorlix::engine

Q_DECLARE_METATYPE(vorlix::engine::Currency)
