/*
 * Draws three figures per position from a single query: each year row holds the totals and, split
 * by account type, the revenue and the expenses. The names given to readGLYearRows, the indexes
 * read from a row and the slots of the series must stay in step, since the figures are found by
 * position.
 */
#include "charts/gl/GLRevExpChart.h"

#include "charts/ChartMath.h"
#include "charts/gl/GLChartFrame.h"
#include "charts/gl/GLChartQueries.h"
#include "engine/Query.h"
#include "ui/Translate.h"

namespace vorlix::charts {

namespace {

// Writes twelve conditional sums, such as "COALESCE(SUM(IF (AccountType = 3 THEN Amount1 ELSE 0))
// ,0) AS Rev1,". The comma is left off only after the twelfth line of the last group, where FROM
// follows.
QStringList typeColumns(int accountType, const char* name, bool lastGroup) {
    QStringList lines;
    for (int n = 1; n <= 12; ++n)
        lines << QString("COALESCE(SUM(IF (AccountType = %1 THEN Amount%2 ELSE 0)) ,0) AS %3%2")
                         .arg(QString::number(accountType), QString::number(n), name) +
                     (lastGroup && n == 12 ? "" : ",");
    return lines;
}

QStringList query(const GLChartRequest& r) {
    QStringList sums = glSumLines();
    // glSumLines ends without a comma, as FROM may follow it directly; here more columns come
    // after.
    sums.last() += ",";
    QStringList sql{"SELECT GLYear,"};
    sql << sums << typeColumns(3, "Rev", false) << typeColumns(4, "Exp", true)
        << "FROM GLActual A LEFT OUTER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID"
        << "WHERE (AccountType = 3 OR AccountType = 4)" + glFilter(r, true) << "GROUP BY GLYear"
        << "ORDER BY GLYear";
    return sql;
}

double rounded(engine::Currency sum, int sign = 1) {
    return static_cast<double>(sign * roundHalfEven(sum));  // no -0 from a negated double
}

}  // namespace

ChartContent buildGLRevExpChart(engine::Database& db, const GLChartRequest& r) {
    ChartContent c;
    c.caption = "Grafico de Libro Mayor";
    c.title = glChartByYear(r.chart) ? QString::fromUtf8("Ganancias, Gastos, Ingreso por Año")
                                     : QString("Ganancias, Gastos, Ingreso por Periodo");
    c.foot = glFootLines(r);
    engine::Query q(db);
    q.sql = query(r);
    c.sql = q.sql;
    const auto rows = readGLYearRows(q, {"Amount", "Rev", "Exp"});

    const std::pair<QColor, QString> pairs[] = {{QColor(0, 0, 255), _("Revenue")},
                                                {QColor(255, 0, 0), _("Expenses")},
                                                {QColor(0, 128, 0), _("Income")}};
    c.pieEnabled = false;
    for (SeriesKind kind : {SeriesKind::Line, SeriesKind::Bar})
        for (int slot = 0; slot < 3; ++slot)
            c.series.push_back(
                glSeries(kind, slot, pairs[slot].first, pairs[slot].second, kind == SeriesKind::Line, 7));
    // Each figure is rounded on its own: the income is not the difference of the other two.
    fillGLChart(c, r, rows, [&](const GLYearRow& row, const GLPosition& p) {
        // Stored sums of -10.4 (Rev), 5.6 (Exp) and -4.8 (Amount) give 10, 6 and 5, not 10 - 6 =
        // 4. Expenses keep their sign, being stored positive.
        return std::vector<double>{rounded(glPositionSum(r, p, row.columns[1]), -1),
                                   rounded(glPositionSum(r, p, row.columns[2])),
                                   rounded(glPositionSum(r, p, row.columns[0]), -1)};
    });
    return c;
}

}  // namespace vorlix::charts
