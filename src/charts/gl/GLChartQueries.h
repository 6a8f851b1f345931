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
// Writes one row per year and kind ("A" actual, "B" budget) of the revenue and
// expense accounts into the work table; `filter` goes on both WHERE lines.
QStringList glBudgetWorkTableQuery(const QString& filter);
// One row per year of the work table: Amount1..12 and Bud1..12.
QStringList glBudgetPivotQuery();

// Opens `query` and reads its rows, for each prefix the columns prefix1..prefix12.
std::vector<GLYearRow> readGLYearRows(engine::Query& query, const QStringList& prefixes);

}  // namespace vorlix::charts
