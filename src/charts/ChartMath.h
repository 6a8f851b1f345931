// The plain arithmetic every chart shares: whole-unit rounding, the value
// axis and the print resolution of a resized window.
#pragma once

#include "engine/Currency.h"

#include <cstdint>
#include <optional>

namespace vorlix::charts {

// Nearest whole number, halves to the even neighbour (2016.5 -> 2016, 2017.5 -> 2018).
std::int64_t roundHalfEven(double value);
std::int64_t roundHalfEven(engine::Currency value);

// The left axis: starts at 0..0 and only widens while the points go in; the
// final step leaves 10 % above the maximum and, when the minimum is still 0
// and zero points were added, a sliver below 0 so the zero line shows.
class AxisRange {
  public:
    void raise(double value);    // the maximum only
    void include(double value);  // maximum and minimum
    void finish(bool zeroPoints);
    double minimum() const { return min_; }
    double maximum() const { return max_; }

  private:
    double min_ = 0;
    double max_ = 0;
};

// The print resolution for a window whose client height is r times the height
// it was shown with; nullopt (keep the current one) for a negative r.
std::optional<int> printResolution(double r);

}  // namespace vorlix::charts
