// One account by period and by year, plain and with its budget, on both backends.
#include "charts/gl/GLAccountChart.h"
#include "charts/gl/GLIncomeChart.h"
#include "engine/Query.h"
#include "gl_fixture.h"

namespace vorlix::charts {
namespace {

using engine::Currency;

TEST(GLAccountChart, TypeRuleTurnsCreditsUpAndRunsBalances) {
    std::array<Currency, 12> amounts{};
    amounts[0] = Currency::fromDouble(-250);
    amounts[3] = Currency::fromDouble(300);
    const std::tuple<int, double, double, double> cases[] = {
        // type, opening, period 1, period 12
        {3, 0, 250, 0},            // revenue: the change, turned
        {4, 0, -250, 0},           // expense: as stored
        {1, 2000, 1750, 2050},     // asset: running balance
        {2, -3000, 3250, 2950},    // liability: turned
        {5, -10000, 10250, 9950},  // equity: turned
    };
    for (const auto& [type, opening, first, last] : cases) {
        const auto values = glAccountPeriodValues(type, Currency::fromDouble(opening), amounts);
        EXPECT_EQ(values[0], Currency::fromDouble(first)) << type;
        EXPECT_EQ(values[11], Currency::fromDouble(last)) << type;
    }
}

class GLAccountChartTest : public test::GLChartTest {
  protected:
    GLChartRequest chart(GLChart kind, int id, int type, std::array<int, 4> range, bool budget = false) {
        account(id, type);
        GLChartRequest r = request(kind, range[0], range[1], range[2], range[3], budget, id);
        r.accountType = type;
        r.accountNumber = QString("A%1").arg(id);
        r.accountName = QString("Account %1").arg(id);
        return r;
    }
    static std::vector<double> values(const ChartContent& c, int slot = 0) {
        std::vector<double> out;
        for (const auto& p : c.find(SeriesKind::Line, slot)->points)
            out.push_back(p.value);
        return out;
    }
};

TEST_P(GLAccountChartTest, PeriodsFollowTheAccountType) {
    actual(30, 2023, {{5, -700}});
    actual(40, 2023, {{5, -250}, {6, 10.5}, {7, 11.5}, {8, -2.5}});
    actual(20, 2023, {}, {}, -3000);
    actual(30, 2023, {{5, -1}}, {0, 2, 0});  // another sub-account of the same account
    const ChartContent revenue =
        buildGLAccountChart(db(), chart(GLChart::AccountByPeriod, 30, 3, {5, 2023, 5, 2023}));
    EXPECT_EQ(values(revenue), std::vector<double>{701});
    EXPECT_EQ(revenue.find(SeriesKind::Line, 0)->points[0].label, "5/2023");
    EXPECT_EQ(revenue.foot, QStringList({"A30  Account 30", "5/2023"}));
    EXPECT_EQ(revenue.first, Presentation::Bar);

    const ChartContent expense =
        buildGLAccountChart(db(), chart(GLChart::AccountByPeriod, 40, 4, {5, 2023, 8, 2023}));
    EXPECT_EQ(values(expense), (std::vector<double>{-250, 10, 12, -2}));
    const ChartContent liability =
        buildGLAccountChart(db(), chart(GLChart::AccountByPeriod, 20, 2, {1, 2023, 3, 2023}));
    EXPECT_EQ(values(liability), (std::vector<double>{3000, 3000, 3000}));
    EXPECT_TRUE(liability.sql.contains("WHERE (A.GLAccountID = 20) AND (A.GLYear BETWEEN 2023 AND 2023)"));
}

TEST_P(GLAccountChartTest, BalancesAreNotCarriedAcrossAMissingYear) {
    actual(50, 2022, {{1, -250}}, {}, -10000);
    actual(50, 2024, {}, {}, -12000);
    const ChartContent c = buildGLAccountChart(db(), chart(GLChart::AccountByPeriod, 50, 5, {0, 0, 0, 0}));
    const auto v = values(c);
    ASSERT_EQ(v.size(), 36u);
    EXPECT_EQ(v[0], 10250);
    EXPECT_EQ(v[11], 10250);
    EXPECT_EQ(v[12], 0);  // 2023: zero points
    EXPECT_EQ(v[24], 12000);
}

TEST_P(GLAccountChartTest, YearsTakeTheLastKeptBalanceOrTheSumOfChanges) {
    actual(10, 2022, {{4, 300}}, {}, 2000);
    const ChartContent asset =
        buildGLAccountChart(db(), chart(GLChart::AccountByYear, 10, 1, {1, 2022, 6, 2022}));
    EXPECT_EQ(values(asset), std::vector<double>{2300});

    actual(40, 2021, {{3, 1000}, {4, 10}, {12, 20}});
    actual(40, 2022, {{3, 5}, {4, 1000}});
    const ChartContent expense =
        buildGLAccountChart(db(), chart(GLChart::AccountByYear, 40, 4, {4, 2021, 3, 2022}));
    EXPECT_EQ(values(expense), (std::vector<double>{30, 5}));
}

TEST_P(GLAccountChartTest, BudgetLineStartsFromItsOwnOpeningBalance) {
    actual(10, 2023, {{1, 7777}}, {}, 1000);  // rows without sub-account 2 are left out
    budget(10, 2023, {{1, 7777}}, {}, 400);
    GLChartRequest r = chart(GLChart::AccountByPeriod, 10, 1, {1, 2023, 2, 2023}, true);
    r.subAccounts[1] = {2, "Sur"};
    budget(10, 2023, {{1, 50}}, {0, 2, 0}, 400);
    actual(10, 2023, {{1, 100}}, {0, 2, 0}, 1000);
    const ChartContent sub = buildGLAccountChart(db(), r);
    EXPECT_EQ(values(sub, 0), (std::vector<double>{450, 450}));
    EXPECT_EQ(values(sub, 1), (std::vector<double>{1100, 1100}));
    EXPECT_EQ(sub.foot, QStringList({"A10  Account 10", "Sur", "1/2023 - 2/2023"}));
    EXPECT_EQ(sub.sql.filter("WHERE (B.GLAccountID = 10) AND (SubAccount2ID = 2)").size(), 1);
}

TEST_P(GLAccountChartTest, BudgetAndActualYearsStandApartOrTogether) {
    actual(60, 2021, {{1, 100}}, {}, 1000);  // no budget this year
    budget(60, 2023, {{2, 50}}, {}, 500);    // no actual this year; nothing at all in 2022
    actual(60, 2024, {{1, 10}}, {}, 200);  // the same sums on both sides, over two rows each
    actual(60, 2024, {{1, 5}}, {1, 0, 0});
    budget(60, 2024, {{1, 10}}, {}, 200);
    budget(60, 2024, {{1, 5}}, {1, 0, 0});
    const GLChartRequest byYear = chart(GLChart::AccountByYear, 60, 1, {0, 2021, 0, 2024}, true);
    const ChartContent c = buildGLAccountChart(db(), byYear);
    EXPECT_EQ(values(c, 0), (std::vector<double>{0, 0, 550, 215}));   // budget
    EXPECT_EQ(values(c, 1), (std::vector<double>{1100, 0, 0, 215}));  // actual
    EXPECT_EQ(c.find(SeriesKind::Bar, 1)->points[3].label, "2024");

    // The work table keeps this chart's rows, one per kind and year, after
    // another budget chart with other columns and again after this one.
    const auto workRows = [&] {
        engine::Query q(db());
        q.sql = {"SELECT ActualBudget, GLYear, OpeningBal, Amount1 FROM \"\\Memory\\GLActBud\"",
                 "ORDER BY GLYear, ActualBudget"};
        QStringList rows;
        for (q.open(); !q.eof(); q.next())
            rows << QString("%1 %2 %3 %4").arg(q.fieldByName("ActualBudget").asString())
                        .arg(q.fieldByName("GLYear").asInteger())
                        .arg(q.fieldByName("OpeningBal").asFloat())
                        .arg(q.fieldByName("Amount1").asFloat());
        return rows;
    };
    const QStringList expected{"A 2021 1000 100", "B 2023 500 0", "A 2024 200 15", "B 2024 200 15"};
    EXPECT_EQ(workRows(), expected);
    buildGLIncomeChart(db(), request(GLChart::IncomeByYear, 0, 2021, 0, 2024, true));
    buildGLAccountChart(db(), byYear);
    buildGLAccountChart(db(), byYear);
    EXPECT_EQ(workRows(), expected);
}

VORLIX_BOTH_BACKENDS(GLAccountChartTest);

}  // namespace
}  // namespace vorlix::charts
