// Whole-unit rounding, the value axis and the print resolution table.
#include "charts/ChartMath.h"

#include <gtest/gtest.h>

namespace vorlix::charts {
namespace {

TEST(ChartMath, RoundsHalvesToTheEvenNeighbour) {
    const std::pair<double, std::int64_t> cases[] = {
        {2016.5, 2016},
        {2017.5, 2018},
        {99.99, 100},
        {-99.99, -100},
        {10.5, 10},
        {11.5, 12},
        {-2.5, -2},
        {-3.5, -4},
        {0.4999, 0},
        {1511.0, 1511},
        // a sum with binary noise just under the half still counts as the half
        {0.1 + 0.2 + 2016.2, 2016},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
}

TEST(ChartMath, PrintResolutionReadsTheTableFromTheTop) {
    const std::pair<double, std::optional<int>> cases[] = {
        {1.0, -100}, {2.5, 16},  {0.25, -700},  {2.0, 0},     {2.43, 16},
        {2.42, 14},  {1.95, -5}, {0.05, -2000}, {0.0, -5000}, {-0.1, std::nullopt},
    };
    for (const auto& [r, expected] : cases)
        EXPECT_EQ(printResolution(r), expected) << r;
}

TEST(ChartMath, AxisLeavesRoomAboveAndASliverBelowForZeroPoints) {
    AxisRange sales;
    for (double v : {400.0, 1000.0, -50.0})
        sales.raise(v);  // negative totals never lower a raised-only axis
    AxisRange withGap = sales;
    sales.finish(false);
    withGap.finish(true);
    EXPECT_DOUBLE_EQ(sales.maximum(), 1100);
    EXPECT_DOUBLE_EQ(sales.minimum(), 0);
    EXPECT_DOUBLE_EQ(withGap.minimum(), -5.5);

    AxisRange losses;  // every value a loss: the sliver rule does not apply
    for (double v : {-300.0, -700.0})
        losses.include(v);
    losses.finish(true);
    EXPECT_DOUBLE_EQ(losses.maximum(), 0);
    EXPECT_DOUBLE_EQ(losses.minimum(), -700);

    AxisRange empty;
    empty.finish(true);
    EXPECT_DOUBLE_EQ(empty.maximum(), 0);
    EXPECT_DOUBLE_EQ(empty.minimum(), 0);
}

}  // namespace
}  // namespace vorlix::charts
