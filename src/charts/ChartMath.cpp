/*
 * Rounds amounts to whole units, widens the value axis and maps a height ratio to a print
 * resolution.
 */
#include "charts/ChartMath.h"

#include <array>
#include <cmath>
#include <utility>

namespace vorlix::charts {

std::int64_t roundHalfEven(double value) {
    // Sums of money carry binary noise (2016.4999999): settle it at 4 decimals first.
    const double settled = std::round(value * 10000.0) / 10000.0;
    return static_cast<std::int64_t>(std::nearbyint(settled));  // FE_TONEAREST: ties to even
}

// Works on integer ten-thousandths, so no binary noise arises. 2016.5 gives whole 2016 and rest
// 5000, and the even 2016 stays; -2017.5 gives -2017 and -5000, and the odd value moves to -2018.
std::int64_t roundHalfEven(engine::Currency value) {
    const std::int64_t units = value.units();
    std::int64_t whole = units / 10000;
    const std::int64_t rest = units % 10000;  // same sign as units
    if (rest > 5000 || (rest == 5000 && whole % 2 != 0))
        ++whole;
    else if (rest < -5000 || (rest == -5000 && whole % 2 != 0))
        --whole;
    return whole;
}

void AxisRange::raise(double value) {
    if (value > max_)
        max_ = value;
}

void AxisRange::include(double value) {
    raise(value);
    if (value < min_)
        min_ = value;
}

void AxisRange::finish(bool zeroPoints) {
    // Call finish once, after the last point, since each call scales the maximum again. A maximum
    // of 200 becomes 220, and the minimum then -1.1.
    max_ *= 1.1;
    if (min_ == 0 && zeroPoints)
        min_ = -0.005 * max_;
}

std::optional<int> printResolution(double r) {
    static constexpr std::array<std::pair<double, int>, 27> table{{
        {2.43, 16},  {2.4, 14},   {2.3, 11},   {2.2, 8},     {2.1, 4},      {2.0, 0},     {1.9, -5},
        {1.8, -11},  {1.7, -18},  {1.6, -26},  {1.5, -34},   {1.4, -43},    {1.3, -55},   {1.2, -69},
        {1.1, -84},  {1.0, -100}, {0.9, -120}, {0.8, -140},  {0.7, -170},   {0.6, -220},  {0.5, -300},
        {0.4, -380}, {0.3, -490}, {0.2, -700}, {0.1, -1000}, {0.05, -2000}, {0.0, -5000},
    }};
    // Thresholds descend, so the first one reached wins: 1.05 passes 1.1 and stops at 1.0, giving
    // -100.
    for (const auto& [threshold, resolution] : table)
        if (r >= threshold)
            return resolution;
    return std::nullopt;
}

}  // namespace vorlix::charts
