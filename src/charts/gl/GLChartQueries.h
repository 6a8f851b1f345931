// The statement lines the GL charts share (the twelve period sums, and the
// budget form's work table "\Memory\GLActBud" with its pivot) and the reading
// of their one row per fiscal year.
#pragma once

#include "charts/gl/GLChartFrame.h"

#include <QString>
#include <QStringList>

namespace vorlix::engine {
class Query;
}

namespace vorlix::charts {

// "SUM(Amount1) AS Amount1, ..." in two lines of six periods.
QStringList glSumLines();
// Writes one row per year and kind ("A" actual, "B" budget) into the work
// table: the sums of `sumLines` over the rows of each WHERE line.
QStringList glBudgetWorkTableQuery(const QStringList& sumLines, const QString& actualWhere,
                                   const QString& budgetWhere);
// One row per year of the work table: Amount1..12 and Bud1..12, after
// OpeningBal and BudOpeningBal when asked.
QStringList glBudgetPivotQuery(bool openingBalances);

// Opens `query` and reads its rows: for each prefix the columns prefix1..prefix12,
// then the single columns named in `openingBalances`.
std::vector<GLYearRow> readGLYearRows(engine::Query& query, const QStringList& prefixes,
                                      const QStringList& openingBalances = {});

}  // namespace vorlix::charts
