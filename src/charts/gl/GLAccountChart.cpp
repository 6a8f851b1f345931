/*
 * Builds the chart of one ledger account, by year or by period, with actual figures alone or
 * beside the budget. Rows arrive with twelve period amounts and an opening balance per year, and
 * glAccountPeriodValues turns the amounts into the figures to plot. fillGLChart then asks for the
 * values of a position through a lambda. Column 0 of a row is the actual and column 1 the budget,
 * which is used only with r.budget.
 */
#include "charts/gl/GLAccountChart.h"

#include "charts/ChartMath.h"
#include "charts/gl/GLChartFrame.h"
#include "charts/gl/GLChartQueries.h"
#include "charts/gl/GLWorkTable.h"
#include "engine/Query.h"

namespace vorlix::charts {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kAqua(0, 255, 255);

bool isBalanceAccount(int accountType) {
    return accountType == 1 || accountType == 2 || accountType == 5;
}

QStringList sumLines() {
    QStringList lines = glSumLines();
    // The yearly query below groups its rows, so the opening balance needs an aggregate too.
    // glSumLines must return at least one line.
    lines[0] = "SUM(OpeningBal) AS OpeningBal, " + lines[0];
    return lines;
}

engine::Currency negated(engine::Currency value) {
    return engine::Currency::fromUnits(-value.units());
}

}  // namespace

// A balance account gets its running balance, another type the period's own amount, and the turned
// types change sign. Type 2 with opening balance -100 and amounts -20, 30 gives 120, 90; type 3
// with the same amounts gives 20, -30, the opening balance playing no part.
std::array<engine::Currency, 12> glAccountPeriodValues(int accountType, engine::Currency openingBalance,
                                                       const std::array<engine::Currency, 12>& amounts) {
    const bool turned = accountType == 2 || accountType == 3 || accountType == 5;
    std::array<engine::Currency, 12> values{};
    engine::Currency balance = openingBalance;
    for (size_t n = 0; n < 12; ++n) {
        balance += amounts[n];
        const engine::Currency value = isBalanceAccount(accountType) ? balance : amounts[n];
        values[n] = turned ? negated(value) : value;
    }
    return values;
}

ChartContent buildGLAccountChart(engine::Database& db, const GLChartRequest& r) {
    ChartContent c;
    c.caption = "Grafico de Libro Mayor";
    c.title = glChartByYear(r.chart) ? QString::fromUtf8("Cuenta por Año") : QString("Cuenta por Periodo");
    c.foot = QStringList{r.accountNumber + "  " + r.accountName} + glFootLines(r);

    // The ids are qualified: GLAccnt has a GLAccountID of its own. With the
    // budget, both kinds come in one statement into the work table and are set
    // side by side here.
    engine::Query query(db);
    // Carries the closing bracket of the conditions below: id 42 gives "(A.GLAccountID = 42)"
    // ahead of the filter.
    const QString account = QString::number(r.accountId) + ")";
    if (r.budget) {
        const QString filter = glFilter(r, false);
        const QStringList select = glActualBudgetQuery(sumLines(), "WHERE (A.GLAccountID = " + account + filter,
                                                       "WHERE (B.GLAccountID = " + account + filter);
        c.sql << select;
        fillGLWorkTable(db, select, GLWorkColumns::WithOpeningBalance);
        query.sql = glWorkTableRows();
    } else {
        query.sql = QStringList{"SELECT GLYear,"} + sumLines();
        query.sql << "FROM GLActual A LEFT OUTER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID"
                  << "WHERE (A.GLAccountID = " + account + glFilter(r, true) << "GROUP BY GLYear"
                  << "ORDER BY GLYear";
    }
    // With the budget, the statement that fills the work table already stands ahead of this one.
    c.sql << query.sql;
    auto rows = r.budget ? readGLActualBudgetRows(query) : readGLYearRows(query, {"Amount"}, {"OpeningBal"});
    for (auto& row : rows) {
        // Overwrites the amounts in place, so it must run just once per row; a second pass would
        // accumulate balances.
        row.columns[0] = glAccountPeriodValues(r.accountType, row.openingBalances[0], row.columns[0]);
        if (r.budget)
            row.columns[1] = glAccountPeriodValues(r.accountType, row.openingBalances[1], row.columns[1]);
    }

    // A balance account's year is its balance at the last period the range keeps.
    const auto yearValue = [&](const GLPosition& p, const std::array<engine::Currency, 12>& values) {
        // Summing would count a balance again in each period: balances 120 and 90 in periods 1 and
        // 2 give 90 for the year, not 210.
        if (p.period > 0 || !isBalanceAccount(r.accountType))
            return glPositionSum(r, p, values);
        engine::Currency last;
        for (int n = 1; n <= 12; ++n)
            if (glKeepsPeriod(r, p.year, n))
                last = values[size_t(n - 1)];
        return last;
    };
    const auto plotted = [](engine::Currency value) { return static_cast<double>(roundHalfEven(value)); };
    if (r.budget) {
        c.pieEnabled = false;
        c.series = {glSeries(SeriesKind::Line, 0, kAqua, "Presupuesto", true, 7),
                    glSeries(SeriesKind::Line, 1, kGreen, "Real", true, 7),
                    glSeries(SeriesKind::Bar, 0, kAqua, "Presupuesto", false, 7),
                    glSeries(SeriesKind::Bar, 1, kGreen, "Real", false, 7)};
        fillGLChart(c, r, rows, [&](const GLYearRow& row, const GLPosition& p) {
            // Budget first, to match slot 0 of the series above, though it is column 1 in the row.
            return std::vector<double>{plotted(yearValue(p, row.columns[1])),
                                       plotted(yearValue(p, row.columns[0]))};
        });
    } else {
        c.pieAdded = true;
        c.series = {glSeries(SeriesKind::Line, 0, kGreen, {}, true, 8),
                    glSeries(SeriesKind::Pie, 0, kGreen, {}, false, 8),
                    glSeries(SeriesKind::Bar, 0, kGreen, {}, false, 8)};
        fillGLChart(c, r, rows, [&](const GLYearRow& row, const GLPosition& p) {
            return std::vector<double>{plotted(yearValue(p, row.columns[0]))};
        });
    }
    return c;
}

}  // namespace vorlix::charts
