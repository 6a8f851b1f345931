#include "shell/services/Rounding.h"

#include <cmath>

namespace vorlix::shell {

namespace {

// Int of the original: truncation toward zero, in extended precision.
long double integerPart(long double x) { return std::trunc(x); }

// Half away from zero, written as the original's comparisons of truncations.
long double roundHalfAway(long double x) {
    if (x > 0)
        return integerPart(x + 0.5L) > integerPart(x) ? integerPart(x) + 1 : integerPart(x);
    return integerPart(x - 0.5L) >= integerPart(x) ? integerPart(x) : integerPart(x) - 1;
}

}  // namespace

double RoundAmount(double value) {
    long double x = value;
    // Snap to 7 decimals first, so 12.4999999999 counts as 12.5.
    const long double scaled = x * 10'000'000.0L;
    if (std::isfinite(scaled))
        x = roundHalfAway(scaled) / 10'000'000.0L;
    return static_cast<double>(roundHalfAway(x));
}

double RoundCents(double x) { return RoundAmount(x * 100.0) / 100.0; }

engine::Currency RoundCentsCurrency(double x) { return engine::Currency::fromDouble(RoundCents(x)); }

}  // namespace vorlix::shell
