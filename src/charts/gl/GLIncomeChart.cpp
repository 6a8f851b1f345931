/*
 * Builds the income chart in one of two ways and returns it with the statements that were run.
 * Without a budget one grouped query gives a row per year; with one the amounts go into the work
 * table first, and a pivot query reads them back as actual and budget columns. Both ways then hand
 * the year rows to fillGLChart with a function that works out the figures of one position.
 */
#include "charts/gl/GLIncomeChart.h"

#include "charts/ChartMath.h"
#include "charts/gl/GLChartFrame.h"
#include "charts/gl/GLChartQueries.h"
#include "charts/gl/GLWorkTable.h"
#include "engine/Query.h"

namespace vorlix::charts {

namespace {

const QColor kIncomeGreen(0, 128, 0);
const QColor kIncomeAqua(0, 255, 255);

QStringList plainQuery(const GLChartRequest& r) {
    QStringList sql{"SELECT GLYear,"};
    sql << glSumLines();
    sql << "FROM GLActual A LEFT OUTER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID"
        << "WHERE (AccountType = 3 OR AccountType = 4)" + glFilter(r, true) << "GROUP BY GLYear"
        << "ORDER BY GLYear";
    return sql;
}

// Revenue is stored negative and expenses positive, hence the sign change: revenue of -5000 and
// expenses of 3800 sum to -1200 and are drawn as 1200. The minus comes before the conversion to
// double, so that a zero sum stays 0 and not -0.
double income(engine::Currency sum) {
    return static_cast<double>(-roundHalfEven(sum));
}

}  // namespace

ChartContent buildGLIncomeChart(engine::Database& db, const GLChartRequest& r) {
    ChartContent c;
    c.caption = "Grafico de Libro Mayor";
    c.title = glChartByYear(r.chart) ? QString::fromUtf8("Ingreso por Año") : QString("Ingreso por Periodo");
    c.foot = glFootLines(r);

    engine::Query query(db);
    if (r.budget) {
        const QString where = "WHERE (AccountType = 3 OR AccountType = 4)" + glFilter(r, false);
        const QStringList select = glActualBudgetQuery(glSumLines(), where, where);
        c.sql << select;
        // Must run before the pivot query is read below, which takes its rows from this table.
        fillGLWorkTable(db, select, GLWorkColumns::Amounts);
        query.sql = glBudgetPivotQuery();
    } else {
        query.sql = plainQuery(r);
    }
    c.sql << query.sql;
    const auto rows = readGLYearRows(query, r.budget ? QStringList{"Amount", "Bud"} : QStringList{"Amount"});

    if (r.budget) {  // the budget in aqua, then the actual in green
        c.pieEnabled = false;
        c.series = {glSeries(SeriesKind::Line, 0, kIncomeAqua, "Presupuesto", true, 7),
                    glSeries(SeriesKind::Line, 1, kIncomeGreen, "Real", true, 7),
                    glSeries(SeriesKind::Bar, 0, kIncomeAqua, "Presupuesto", false, 7),
                    glSeries(SeriesKind::Bar, 1, kIncomeGreen, "Real", false, 7)};
        fillGLChart(c, r, rows, [&](const GLYearRow& row, const GLPosition& p) {
            // Columns come in the order named to readGLYearRows (0 Amount, 1 Bud), while the
            // returned values go by series slot (0 budget, 1 actual), so the indexes cross over.
            return std::vector<double>{income(glPositionSum(r, p, row.columns[1])),
                                       income(glPositionSum(r, p, row.columns[0]))};
        });
    } else {
        c.pieAdded = true;
        c.series = {glSeries(SeriesKind::Line, 0, kIncomeGreen, {}, true, 8),
                    glSeries(SeriesKind::Pie, 0, kIncomeGreen, {}, false, 8),
                    glSeries(SeriesKind::Bar, 0, kIncomeGreen, {}, false, 8)};
        fillGLChart(c, r, rows, [&](const GLYearRow& row, const GLPosition& p) {
            return std::vector<double>{income(glPositionSum(r, p, row.columns[0]))};
        });
    }
    return c;
}

}  // namespace vorlix::charts
