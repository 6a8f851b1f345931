// Income by period and by year, plain and with the budget, on both backends;
// one chart read back from the window's series.
#include "charts/SalesChartForm.h"
#include "charts/gl/GLIncomeChart.h"
#include "gl_fixture.h"

#include <QApplication>
#include <QLineSeries>

namespace vorlix::charts {
namespace {

class GLIncomeChartTest : public test::GLChartTest {
  protected:
    void SetUp() override {
        account(1, 1);  // an asset never counts
        account(30, 3);
        account(40, 4);
    }
    static std::vector<double> values(const ChartContent& c, SeriesKind kind, int slot) {
        std::vector<double> out;
        for (const auto& p : c.find(kind, slot)->points)
            out.push_back(p.value);
        return out;
    }
};

TEST_P(GLIncomeChartTest, PeriodsAcrossAMissingYear) {
    actual(30, 2016, {{5, -1000}, {12, -300}});
    actual(40, 2016, {{5, 400}});
    actual(1, 2016, {{5, 99999}});
    actual(30, 2018, {{3, -250.5}, {4, -999}});
    const ChartContent c = buildGLIncomeChart(db(), request(GLChart::IncomeByPeriod, 5, 2016, 3, 2018));
    const auto* line = c.find(SeriesKind::Line, 0);
    ASSERT_EQ(line->points.size(), 23u);
    EXPECT_EQ(line->points[0].label, "5/2016");
    EXPECT_EQ(line->points[0].value, 600);
    EXPECT_EQ(line->points[7].value, 300);  // 12/2016
    EXPECT_EQ(line->points[8].label, "1/2017");
    EXPECT_EQ(line->points[8].value, 0);
    EXPECT_EQ(line->points[22].label, "3/2018");
    EXPECT_EQ(line->points[22].value, 250);  // 250.50: halves to even
    EXPECT_EQ(values(c, SeriesKind::Bar, 0), values(c, SeriesKind::Line, 0));
    EXPECT_DOUBLE_EQ(c.axisMax, 660);
    EXPECT_DOUBLE_EQ(c.axisMin, -3.3);  // zero points and no loss
    EXPECT_EQ(c.first, Presentation::Line);
    EXPECT_EQ(c.caption, "Grafico de Libro Mayor");
    EXPECT_EQ(c.foot, QStringList{"5/2016 - 3/2018"});
}

TEST_P(GLIncomeChartTest, EmptyRangesSinglePositionsAndLosses) {
    const ChartContent empty = buildGLIncomeChart(db(), request(GLChart::IncomeByPeriod, 0, 2016, 0, 2017));
    EXPECT_EQ(empty.find(SeriesKind::Line, 0)->points.size(), 24u);
    EXPECT_EQ(std::make_pair(empty.axisMin, empty.axisMax), std::make_pair(0.0, 0.0));

    actual(40, 2020, {{9, 99.99}, {10, 50}});
    const ChartContent single = buildGLIncomeChart(db(), request(GLChart::IncomeByPeriod, 9, 2020, 9, 2020));
    ASSERT_EQ(single.find(SeriesKind::Line, 0)->points.size(), 1u);
    EXPECT_EQ(single.find(SeriesKind::Line, 0)->points[0].value, -100);
    EXPECT_EQ(single.first, Presentation::Bar);
    EXPECT_TRUE(single.find(SeriesKind::Bar, 0)->active);
    EXPECT_FALSE(single.find(SeriesKind::Line, 0)->active);
    EXPECT_EQ(single.foot, QStringList{"9/2020"});

    const ChartContent losses = buildGLIncomeChart(db(), request(GLChart::IncomeByPeriod, 9, 2020, 10, 2020));
    EXPECT_DOUBLE_EQ(losses.axisMax, 0);
    EXPECT_DOUBLE_EQ(losses.axisMin, -100);
}

TEST_P(GLIncomeChartTest, YearChartSumsOnlyThePeriodsInRange) {
    std::map<int, double> every;
    for (int n = 1; n <= 12; ++n)
        every[n] = -n;
    actual(30, 2016, every);
    actual(30, 2018, every);
    const ChartContent c = buildGLIncomeChart(db(), request(GLChart::IncomeByYear, 7, 2016, 6, 2018));
    const auto* line = c.find(SeriesKind::Line, 0);
    ASSERT_EQ(line->points.size(), 3u);
    EXPECT_EQ(line->points[0].label, "2016");
    EXPECT_EQ(line->points[0].value, 7 + 8 + 9 + 10 + 11 + 12);
    EXPECT_EQ(line->points[1].value, 0);
    EXPECT_EQ(line->points[2].value, 1 + 2 + 3 + 4 + 5 + 6);
}

TEST_P(GLIncomeChartTest, BudgetFormRewritesTheWorkTableEachRun) {
    actual(30, 2021, {{1, -500}}, {1, 0, 3});
    actual(30, 2021, {{1, -70}}, {2, 0, 3});
    budget(30, 2021, {{1, -600}}, {1, 0, 3});
    budget(30, 2022, {{2, -800}}, {1, 0, 3});

    GLChartRequest first = request(GLChart::IncomeByYear, 0, 2021, 0, 2022, true);
    first.subAccounts[0] = {1, "Norte"};
    first.subAccounts[2] = {3, "Ventas"};
    const ChartContent c = buildGLIncomeChart(db(), first);
    EXPECT_EQ(c.foot, QStringList({"Norte", "Ventas", "2021 - 2022"}));
    EXPECT_EQ(c.sql.filter("WHERE").size(), 2);
    for (const QString& where : c.sql.filter("WHERE"))
        EXPECT_TRUE(where.endsWith(
            " AND (SubAccount1ID = 1) AND (SubAccount3ID = 3) AND (GLYear BETWEEN 2021 AND 2022)"))
            << where.toStdString();
    EXPECT_EQ(values(c, SeriesKind::Line, 0), (std::vector<double>{600, 800}));  // budget
    EXPECT_EQ(values(c, SeriesKind::Line, 1), (std::vector<double>{500, 0}));    // actual
    EXPECT_EQ(c.find(SeriesKind::Line, 0)->title, "Presupuesto");
    EXPECT_FALSE(c.pieEnabled);

    const ChartContent second =
        buildGLIncomeChart(db(), request(GLChart::IncomeByYear, 0, 2022, 0, 2022, true));
    EXPECT_EQ(values(second, SeriesKind::Line, 0), (std::vector<double>{800}));
    EXPECT_EQ(values(second, SeriesKind::Line, 1), (std::vector<double>{0}));
}

TEST_P(GLIncomeChartTest, WindowPlotsTheIncomeAndPrintsLikeAnyChart) {
    actual(30, 2023, {{1, -1234.5}, {2, -1235.5}});
    TfrmSalesChart window(buildGLIncomeChart(db(), request(GLChart::IncomeByPeriod, 1, 2023, 2, 2023)));
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Grafico de Libro Mayor");
    ASSERT_EQ(window.LineSeries[0]->count(), 2);
    EXPECT_EQ(window.LineSeries[0]->at(0).y(), 1234);
    EXPECT_EQ(window.LineSeries[0]->at(1).y(), 1236);
    EXPECT_TRUE(window.mnuLine->isChecked());
}

VORLIX_BOTH_BACKENDS(GLIncomeChartTest);

}  // namespace
}  // namespace vorlix::charts
