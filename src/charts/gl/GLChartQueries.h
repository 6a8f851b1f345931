// The statement lines the GL charts share (the twelve period sums, the budget
// form's actual and budget halves, the work table "\Memory\GLActBud" with its
// pivot) and the reading of their one row per fiscal year.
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
// One row per year and kind ("A" actual, "B" budget): the sums of `sumLines`
// over the rows of each WHERE line.
QStringList glActualBudgetQuery(const QStringList& sumLines, const QString& actualWhere,
                                const QString& budgetWhere);
// One row per year of the work table: Amount1..12 and Bud1..12.
QStringList glBudgetPivotQuery();

// Opens `query` and reads its rows: for each prefix the columns prefix1..prefix12,
// then the single columns named in `openingBalances`.
std::vector<GLYearRow> readGLYearRows(engine::Query& query, const QStringList& prefixes,
                                      const QStringList& openingBalances = {});
// Opens `query` (the rows of glActualBudgetQuery with OpeningBal among its
// sums, e.g. through the work table) and sets
// its kinds side by side, as the work table's pivot does: one row per year, in
// ascending order, with the columns and opening balances {actual, budget}; a
// kind missing from a year reads as zeros.
std::vector<GLYearRow> readGLActualBudgetRows(engine::Query& query);

}  // namespace vorlix::charts
