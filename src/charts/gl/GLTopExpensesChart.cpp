/*
 * Ranks expense accounts with one statement, in which the period range is applied inside the sum
 * rather than in the WHERE clause, since one row holds the twelve amounts of a year. The rows come
 * back sorted by total, and fillRanking applies the rank window to them.
 */
#include "charts/gl/GLTopExpensesChart.h"

#include "charts/gl/GLChartFrame.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "ui/Translate.h"

namespace vorlix::charts {

// Numbers periods on end as year * 12 + period, so that a range can cross a year: from period 11
// of 2023 (24287) to period 2 of 2024 (24290) takes in four periods. A year of 0 leaves that end
// open, and its period is then ignored. COALESCE turns a null amount into 0, which would otherwise
// make the whole sum of the row null.
QString glPeriodKeyLine(const GLChartRequest& r, int n) {
    const QString amount = QString("Amount%1").arg(n);
    const QString key = QString("A.GLYear *12 +%1").arg(n);
    const QString fromKey = QString::number(r.year * 12 + r.periodFrom);
    const QString toKey = QString::number(r.yearTo * 12 + r.periodToUsed);
    QString line;
    if (r.year > 0 && r.yearTo > 0)
        line = "COALESCE(IF(" + key + " >= " + fromKey + " AND " + key + " <= " + toKey + " THEN " + amount +
               " ELSE 0),0)";
    else if (r.year > 0)
        line = "COALESCE(IF(" + key + " >= " + fromKey + " THEN " + amount + " ELSE 0),0)";
    else if (r.yearTo > 0)
        line = "COALESCE(IF(" + key + " <= " + toKey + " THEN " + amount + " ELSE 0),0)";
    else
        line = "COALESCE(" + amount + ",0)";
    // The twelve lines form one expression inside SUM( ), so the last has no plus.
    return n < 12 ? line + " +" : line;
}

ChartContent buildGLTopExpensesChart(engine::Database& db, const GLChartRequest& r,
                                     const RankWindow& window) {
    ChartContent c;
    c.caption = "Grafico de Libro Mayor";
    c.title = window.from > 1
                  ? _("Top Gastos ") + QString::number(window.from) + _(" to ") + QString::number(window.to)
                  : _("Top ") + QString::number(window.to) + " Gastos";
    // The id is qualified and the GROUP BY names every column shown, as both engines require.
    QStringList sql{"SELECT A.GLAccountID, GLAccount, AccountName,", "SUM("};
    for (int n = 1; n <= 12; ++n)
        sql << glPeriodKeyLine(r, n);
    sql << ") AS TotAmount"
        << "FROM GLActual A LEFT OUTER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID"
        << "WHERE AccountType = 4";
    for (int i = 0; i < 3; ++i)
        if (r.subAccounts[size_t(i)].id > 0) {
            sql << QString("AND (SubAccount%1ID = %2)").arg(i + 1).arg(r.subAccounts[size_t(i)].id);
            c.foot << r.subAccounts[size_t(i)].name;
        }
    sql << "GROUP BY A.GLAccountID, GLAccount, AccountName"
        << "ORDER BY TotAmount DESC";
    // The subaccount names are in the foot already, so glFootLines gets a copy of the request
    // without them.
    GLChartRequest range = r;
    range.subAccounts = {};
    c.foot << glFootLines(range);
    c.sql = sql;

    engine::Query query(db);
    query.sql = sql;
    std::vector<RankedRow> rows;
    {
        const engine::SequentialRead read(query);  // one pass of the cursor, the first page included
        query.open();
        const engine::Field& name = query.fieldByName("AccountName");
        const engine::Field& total = query.fieldByName("TotAmount");
        // All accounts are read, not only those in the window: the others are needed for "Otros".
        for (query.first(); !query.eof(); query.next())
            rows.push_back({name.asString(), total.asCurrency()});
    }
    query.close();

    const QColor red(255, 0, 0);
    c.bottomLabels = false;
    c.first = Presentation::Bar;
    c.lineEnabled = false;
    c.pieAdded = true;
    c.series = {glSeries(SeriesKind::Line, 0, red, {}, false, 8),
                glSeries(SeriesKind::Pie, 0, {}, {}, false, 8),
                glSeries(SeriesKind::Bar, 0, red, {}, true, 8)};
    fillRanking(c, rows, window, 25);
    return c;
}

}  // namespace vorlix::charts
