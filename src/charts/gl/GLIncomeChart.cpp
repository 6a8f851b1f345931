#include "charts/gl/GLIncomeChart.h"

#include "charts/ChartMath.h"
#include "charts/gl/GLChartFrame.h"
#include "charts/gl/GLChartQueries.h"
#include "engine/Query.h"

namespace vorlix::charts {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kAqua(0, 255, 255);

ChartSeries makeSeries(SeriesKind kind, int slot, const QColor& color, const QString& title, bool active,
                       int labelSize) {
    ChartSeries s;
    s.kind = kind;
    s.slot = slot;
    s.color = color;
    s.title = title;
    s.active = active;
    s.labelSize = labelSize;
    return s;
}

QStringList plainQuery(const GLChartRequest& r) {
    QStringList sql{"SELECT GLYear,"};
    sql << glSumLines();
    sql << "FROM GLActual A LEFT OUTER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID"
        << "WHERE (AccountType = 3 OR AccountType = 4)" + glFilter(r, true) << "GROUP BY GLYear"
        << "ORDER BY GLYear";
    return sql;
}

}  // namespace

ChartContent buildGLIncomeChart(engine::Database& db, const GLChartRequest& r) {
    const bool byYear = r.chart == GLChart::IncomeByYear;
    ChartContent c;
    c.caption = "Grafico de Libro Mayor";
    c.title = byYear ? QString::fromUtf8("Ingreso por Año") : QString("Ingreso por Periodo");
    c.foot = glFootLines(r);

    engine::Query query(db);
    if (r.budget) {
        query.sql = glBudgetWorkTableQuery(glFilter(r, false));
        c.sql << query.sql;
        query.execSql();
        query.sql = glBudgetPivotQuery();
    } else {
        query.sql = plainQuery(r);
    }
    c.sql << query.sql;

    std::vector<int> years;
    std::vector<std::array<engine::Currency, 12>> actual, budget;
    query.open();
    for (query.first(); !query.eof(); query.next()) {
        years.push_back(static_cast<int>(query.fieldByName("GLYear").asInteger()));
        std::array<engine::Currency, 12> a{}, b{};
        for (int n = 0; n < 12; ++n) {
            a[n] = query.fieldByName(QString("Amount%1").arg(n + 1)).asCurrency();
            if (r.budget)
                b[n] = query.fieldByName(QString("Bud%1").arg(n + 1)).asCurrency();
        }
        actual.push_back(a);
        budget.push_back(b);
    }
    query.close();

    // Plain: line 0, pie, bar 0 in green. Budget: the budget in aqua, then the actual in green.
    if (r.budget) {
        c.pieEnabled = false;
        c.series = {makeSeries(SeriesKind::Line, 0, kAqua, "Presupuesto", true, 7),
                    makeSeries(SeriesKind::Line, 1, kGreen, "Real", true, 7),
                    makeSeries(SeriesKind::Bar, 0, kAqua, "Presupuesto", false, 7),
                    makeSeries(SeriesKind::Bar, 1, kGreen, "Real", false, 7)};
    } else {
        c.pieAdded = true;
        c.series = {makeSeries(SeriesKind::Line, 0, kGreen, {}, true, 8),
                    makeSeries(SeriesKind::Pie, 0, kGreen, {}, false, 8),
                    makeSeries(SeriesKind::Bar, 0, kGreen, {}, false, 8)};
    }
    const auto positions = byYear ? glYearWalk(r, years) : glPeriodWalk(r, years);
    AxisRange axis;
    bool zeroPoints = false;
    for (const auto& position : positions) {
        double actualValue = 0, budgetValue = 0;
        if (position.row < 0) {
            zeroPoints = true;
        } else {
            engine::Currency a, b;
            for (int n = 1; n <= 12; ++n)
                if (byYear ? glKeepsPeriod(r, position.year, n) : n == position.period) {
                    a += actual[position.row][n - 1];
                    b += budget[position.row][n - 1];
                }
            actualValue = static_cast<double>(-roundHalfEven(a));
            budgetValue = static_cast<double>(-roundHalfEven(b));
            if (r.budget)
                axis.include(budgetValue);
            axis.include(actualValue);
        }
        for (auto& s : c.series)
            s.points.push_back({(r.budget && s.slot == 0) ? budgetValue : actualValue, position.label()});
    }
    axis.finish(zeroPoints);
    c.axisMin = axis.minimum();
    c.axisMax = axis.maximum();
    if (positions.size() == 1)
        showAsBars(c);
    return c;
}

}  // namespace vorlix::charts
