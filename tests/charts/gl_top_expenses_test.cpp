// Top expenses: the period-key lines, the rank window with "Otros", on both backends.
#include "charts/gl/GLTopExpensesChart.h"
#include "gl_fixture.h"

namespace vorlix::charts {
namespace {

// Checks how booked expenses turn into a ranked chart, from single SQL lines to the finished
// points. The plain tests call glPeriodKeyLine and readRankWindow directly; the fixture tests book
// expense accounts and pass a request and a RankWindow to buildGLTopExpensesChart. The fixture
// hands a request over as the test filled it, so a test that sets periods sets periodFrom and
// periodToUsed as well.
TEST(GLTopExpenses, PeriodKeyLinesFollowTheYearsEntered) {
    auto r = [](int period, int year, int periodTo, int yearTo) {
        GLChartRequest q;
        q.period = period;
        q.year = year;
        q.periodTo = periodTo;
        q.yearTo = yearTo;
        // A period of 0 widens to the whole year: it becomes 1 at the start and 12 at the end.
        q.periodFrom = period ? period : 1;
        q.periodToUsed = periodTo ? periodTo : 12;
        return q;
    };
    // A month is compared as year * 12 + period, so period 3 of 2022 is 2022 * 12 + 3 = 24267.
    // Without an end year there is no upper test, and period 12 closes the sum without a plus
    // sign.
    EXPECT_EQ(glPeriodKeyLine(r(3, 2022, 0, 0), 1),
              "COALESCE(IF(A.GLYear *12 +1 >= 24267 THEN Amount1 ELSE 0),0) +");
    EXPECT_EQ(glPeriodKeyLine(r(3, 2022, 0, 0), 12),
              "COALESCE(IF(A.GLYear *12 +12 >= 24267 THEN Amount12 ELSE 0),0)");
    EXPECT_EQ(glPeriodKeyLine(r(0, 0, 0, 0), 1), "COALESCE(Amount1,0) +");
    EXPECT_EQ(glPeriodKeyLine(r(0, 0, 2, 2023), 5),
              "COALESCE(IF(A.GLYear *12 +5 <= 24278 THEN Amount5 ELSE 0),0) +");
    EXPECT_EQ(glPeriodKeyLine(r(1, 2022, 2, 2023), 2),
              "COALESCE(IF(A.GLYear *12 +2 >= 24265 AND A.GLYear *12 +2 <= 24278 THEN Amount2 ELSE 0),0) +");
}

TEST(GLTopExpenses, RankWindowDefaultsAndRefusals) {
    QString from, to;
    // Empty fields become 1 and 10, and the text is written back into both strings. std::get
    // throws when the other alternative comes back, which fails the test.
    const auto defaults = std::get<RankWindow>(readRankWindow(from, to));
    EXPECT_EQ(std::make_pair(defaults.from, defaults.to), std::make_pair(1, 10));
    EXPECT_EQ(std::make_pair(from, to), std::make_pair(QString("1"), QString("10")));
    QString bad = "x", ten = "10";
    const auto refusal = std::get<RankRefusal>(readRankWindow(bad, ten));
    EXPECT_TRUE(refusal.inFrom);
    EXPECT_EQ(refusal.message, "'x' is not a valid integer value");
}

class GLTopExpensesTest : public test::GLChartTest {
  protected:
    // Values go in by position, so their order has to match the columns of GLAccnt. The closing 4
    // is the account type that makes it an expense.
    void expense(int id, const QString& name, double total, int year = 2023) {
        append("GLAccnt", {id, QString("E%1").arg(id), name, QVariant(), 4});
        actual(id, year, {{3, total}});
    }
    ChartContent build(int from, int to, GLChartRequest r = {}) {
        return buildGLTopExpensesChart(db(), r, RankWindow{from, to});
    }
    static std::vector<double> values(const ChartContent& c, SeriesKind kind) {
        std::vector<double> out;
        for (const auto& p : c.find(kind, 0)->points)
            out.push_back(p.value);
        return out;
    }
    void append(const QString& table, const QVariantList& values) {
        engine::Table t(db(), table);
        t.open();
        t.appendRecord(values);
    }
};

TEST_P(GLTopExpensesTest, WindowBarsAndTheRestInOtros) {
    expense(1, "Sueldos", 5000);
    expense(2, "Alquiler", 3000.50);
    expense(3, "Luz", 1200);
    expense(4, "Agua", 800);
    expense(5, "Viajes", 600);
    expense(6, "Papeleria", 100);
    expense(7, "Reembolsos", -50);
    account(30, 3);
    actual(30, 2023, {{3, 99999}});  // revenue never ranks
    const ChartContent c = build(2, 5);
    EXPECT_EQ(c.title, "Top Gastos 2 to 5");
    EXPECT_EQ(values(c, SeriesKind::Bar), (std::vector<double>{3000, 1200, 800, 600}));
    // The last slice gathers the ranks on both sides of the window: 5000 + 100 - 50 = 5050.
    EXPECT_EQ(values(c, SeriesKind::Pie), (std::vector<double>{3000, 1200, 800, 600, 5050}));
    EXPECT_EQ(c.find(SeriesKind::Pie, 0)->points.back().label, "Otros");
    // Taken from the rounded top bar: 3000 * 1.1 = 3300, not 3300.55.
    EXPECT_DOUBLE_EQ(c.axisMax, 3300);
    EXPECT_EQ(c.first, Presentation::Bar);
    EXPECT_FALSE(c.lineEnabled);
    EXPECT_EQ(c.find(SeriesKind::Bar, 0)->color, QColor(255, 0, 0));

    const ChartContent all = build(1, 10);
    EXPECT_EQ(all.title, "Top 10 Gastos");
    EXPECT_EQ(values(all, SeriesKind::Bar).back(), -50);  // a negative total stays negative
    EXPECT_EQ(all.axisMin, 0);
    EXPECT_EQ(all.find(SeriesKind::Pie, 0)->points.back().label, "Reembolsos");  // nothing left for "Otros"
}

TEST_P(GLTopExpensesTest, LongNamesRangesAndEmptyResults) {
    const QString longName = "Mantenimiento de equipos 12345";  // 30 characters
    expense(1, longName, 100, 2021);
    expense(2, "Fletes", 40, 2022);
    GLChartRequest from2022;
    from2022.year = 2022;
    const ChartContent c = build(1, 10, from2022);
    // The 2021 expense is out of range, yet its account stays in the ranking with 0, because the
    // year test sits inside the sum and drops no rows.
    EXPECT_EQ(values(c, SeriesKind::Bar), (std::vector<double>{40, 0}));
    EXPECT_EQ(c.foot, QStringList{"From: 2022"});
    const ChartContent every = build(1, 10);
    // The cut at 25 characters falls just after a space, and that space is kept.
    EXPECT_EQ(every.find(SeriesKind::Bar, 0)->points[0].label, longName.left(25));
    EXPECT_EQ(every.find(SeriesKind::Pie, 0)->points[0].label, longName);
    EXPECT_TRUE(every.foot.isEmpty());

    GLChartRequest same;
    same.period = same.periodTo = same.periodFrom = same.periodToUsed = 8;
    same.year = same.yearTo = 2023;
    // Index 1 filters on SubAccount2ID. Accounts that fail this filter leave the ranking
    // altogether, so the pie below has no points instead of zeros.
    same.subAccounts[1] = {2, "Sur"};
    const ChartContent empty = build(1, 10, same);
    EXPECT_EQ(empty.foot, QStringList({"Sur", "8/2023"}));
    EXPECT_TRUE(empty.find(SeriesKind::Pie, 0)->points.empty());
    EXPECT_EQ(std::make_pair(empty.axisMin, empty.axisMax), std::make_pair(0.0, 0.0));
    EXPECT_TRUE(empty.sql.contains("AND (SubAccount2ID = 2)"));
}

VORLIX_BOTH_BACKENDS(GLTopExpensesTest);

}  // namespace
}  // namespace vorlix::charts
