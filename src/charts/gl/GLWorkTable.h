// The account chart's budget form keeps the work table "\Memory\GLActBud" as
// the other budget charts do: one row per fiscal year and kind ("A" actual,
// "B" budget), holding exactly the last chart's rows.
#pragma once

#include <QStringList>

namespace vorlix::engine {
class Database;
}

namespace vorlix::charts {

// Replaces the work table's rows by those of `select`, whose columns are
// ActualBudget, GLYear, OpeningBal and Amount1..12 in that order. The table is
// emptied when it already has these columns (the income budget chart makes it
// without OpeningBal), made anew otherwise.
void fillGLWorkTable(engine::Database& db, const QStringList& select);
// The work table's rows by year, in the columns `select` gave them.
QStringList glWorkTableRows();

}  // namespace vorlix::charts
