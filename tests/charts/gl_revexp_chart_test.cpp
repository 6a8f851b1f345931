// Revenue, expenses and income by period and by year on both backends.
#include "charts/gl/GLRevExpChart.h"
#include "gl_fixture.h"

namespace vorlix::charts {
namespace {

// Checks how ledger amounts become rounded revenue, expense and income series. SetUp gives the
// account of each type the type's own number, so actual(3, ...) books revenue and actual(4, ...)
// books expenses. Each test books amounts, builds a ChartContent and reads one position back with
// at(), which returns revenue, expenses and income in slot order. at() dereferences what find()
// returns, so the three line series must exist.
class GLRevExpChartTest : public test::GLChartTest {
  protected:
    void SetUp() override {
        for (int type : {1, 2, 3, 4, 5})
            account(type, type);
    }
    static std::vector<double> at(const ChartContent& c, size_t position) {
        std::vector<double> out;
        for (int slot = 0; slot < 3; ++slot)
            out.push_back(c.find(SeriesKind::Line, slot)->points.at(position).value);
        return out;
    }
};

TEST_P(GLRevExpChartTest, EachFigureIsRoundedOnItsOwn) {
    actual(3, 2023, {{1, -100.60}, {2, -1000.40}});
    actual(4, 2023, {{1, 50.30}, {2, 600.60}, {3, 80}});
    actual(1, 2023, {{1, 5000}});  // asset, liability and equity never count
    actual(2, 2023, {{1, -5000}});
    actual(5, 2023, {{1, 777}});
    const ChartContent c = buildGLRevExpChart(db(), request(GLChart::RevExpByPeriod, 1, 2023, 3, 2023));
    // Revenue is booked negative and charted positive. Income comes from the unrounded amounts:
    // 100.60 - 50.30 = 50.30 gives 50, where the rounded 101 - 50 would give 51.
    EXPECT_EQ(at(c, 0), (std::vector<double>{101, 50, 50}));
    EXPECT_EQ(at(c, 1), (std::vector<double>{1000, 601, 400}));
    EXPECT_EQ(at(c, 2), (std::vector<double>{0, 80, -80}));  // expenses only: a loss
    // The axis starts at the lowest income and ends a tenth above the highest figure, 1000.
    EXPECT_DOUBLE_EQ(c.axisMin, -80);
    EXPECT_DOUBLE_EQ(c.axisMax, 1100);
    EXPECT_EQ(c.find(SeriesKind::Bar, 1)->points.at(1).value, 601);
    EXPECT_EQ(c.find(SeriesKind::Line, 0)->title, "Revenue");
    EXPECT_EQ(c.find(SeriesKind::Line, 1)->color, QColor(255, 0, 0));
    EXPECT_FALSE(c.pieEnabled);
    EXPECT_EQ(c.sql.size(), 31);
    EXPECT_TRUE(c.sql[28].startsWith("WHERE (AccountType = 3 OR AccountType = 4)"));
}

TEST_P(GLRevExpChartTest, YearsSumBeforeRoundingAndSinglePositionsShowBars) {
    std::map<int, double> cents;
    for (int n = 1; n <= 12; ++n)
        cents[n] = -0.40;
    actual(3, 2022, cents);
    const ChartContent byYear = buildGLRevExpChart(db(), request(GLChart::RevExpByYear, 0, 2022, 0, 2022));
    ASSERT_EQ(byYear.find(SeriesKind::Line, 0)->points.size(), 1u);
    // Twelve times 0.40 is 4.80, charted as 5; rounding each month first would give 0, as the
    // by-period build below shows.
    EXPECT_EQ(at(byYear, 0), (std::vector<double>{5, 0, 5}));
    EXPECT_EQ(byYear.first, Presentation::Bar);
    EXPECT_TRUE(byYear.find(SeriesKind::Bar, 2)->active);

    const ChartContent byPeriod =
        buildGLRevExpChart(db(), request(GLChart::RevExpByPeriod, 0, 2022, 0, 2022));
    ASSERT_EQ(byPeriod.find(SeriesKind::Line, 0)->points.size(), 12u);
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(at(byPeriod, i), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(byPeriod.first, Presentation::Line);
}

VORLIX_BOTH_BACKENDS(GLRevExpChartTest);

}  // namespace
}  // namespace vorlix::charts
