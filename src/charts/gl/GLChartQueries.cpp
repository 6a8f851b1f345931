#include "charts/gl/GLChartQueries.h"

#include "engine/Field.h"
#include "engine/Query.h"

namespace vorlix::charts {

namespace {

const char* const kWorkTable = "\"\\Memory\\GLActBud\"";

QString sums(int first, int last, const char* end) {
    QStringList parts;
    for (int n = first; n <= last; ++n)
        parts << QString("SUM(Amount%1) AS Amount%1").arg(n);
    return parts.join(", ") + end;
}

}  // namespace

QStringList glSumLines() {
    return {sums(1, 6, ","), sums(7, 12, "")};
}

// Each half groups by its own kind as well, which a strict engine requires.
QStringList glBudgetWorkTableQuery(const QStringList& sumLines, const QString& actualWhere,
                                   const QString& budgetWhere) {
    QStringList sql{"SELECT ActualBudget, GLYear,"};
    sql << sumLines << QString("INTO ") + kWorkTable
        << "FROM GLActual A LEFT OUTER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID" << actualWhere
        << "GROUP BY ActualBudget, GLYear"
        << "UNION"
        << "SELECT ActualBudget, GLYear,";
    sql << sumLines << "FROM GLBudget B LEFT OUTER JOIN GLAccnt G ON B.GLAccountID = G.GLAccountID"
        << budgetWhere << "GROUP BY ActualBudget, GLYear";
    return sql;
}

QStringList glBudgetPivotQuery(bool openingBalances) {
    QStringList sql{"SELECT GLYear,"};
    for (const char* kind : {"A", "B"}) {
        const QString prefix = kind[0] == 'A' ? "" : "Bud";
        if (openingBalances)
            sql << QString("COALESCE(SUM(IF (ActualBudget = '") + kind +
                       "' THEN OpeningBal ELSE 0)) ,0) AS " + prefix + "OpeningBal,";
        for (int n = 1; n <= 12; ++n) {
            const bool last = kind[0] == 'B' && n == 12;
            const QString name = (kind[0] == 'A' ? "Amount" : "Bud") + QString::number(n);
            sql << QString("COALESCE(SUM(IF (ActualBudget = '") + kind + "' THEN Amount" +
                       QString::number(n) + " ELSE 0)) ,0) AS " + name + (last ? "" : ",");
        }
    }
    sql << QString("FROM ") + kWorkTable << "GROUP BY GLYear"
        << "ORDER BY GLYear";
    return sql;
}

}  // namespace vorlix::charts

namespace vorlix::charts {

namespace {

GLYearRow readRow(const engine::Query& query, const QStringList& prefixes,
                  const QStringList& openingBalances) {
    GLYearRow row;
    row.year = static_cast<int>(query.fieldByName("GLYear").asInteger());
    for (const QString& prefix : prefixes) {
        std::array<engine::Currency, 12> periods{};
        for (int n = 0; n < 12; ++n)
            periods[size_t(n)] = query.fieldByName(prefix + QString::number(n + 1)).asCurrency();
        row.columns.push_back(periods);
    }
    for (const QString& name : openingBalances)
        row.openingBalances.push_back(query.fieldByName(name).asCurrency());
    return row;
}

}  // namespace

std::vector<GLYearRow> readGLYearRows(engine::Query& query, const QStringList& prefixes,
                                      const QStringList& openingBalances) {
    std::vector<GLYearRow> rows;
    {
        const engine::SequentialRead read(query);  // one pass of the cursor, the first page included
        query.open();
        for (query.first(); !query.eof(); query.next())
            rows.push_back(readRow(query, prefixes, openingBalances));
    }
    query.close();
    return rows;
}

}  // namespace vorlix::charts
