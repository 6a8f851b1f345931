// The budget charts' work table "\Memory\GLActBud": one row per fiscal year
// and kind ("A" actual, "B" budget), holding exactly the last chart's rows.
#pragma once

#include <QStringList>

namespace vorlix::engine {
class Database;
}

namespace vorlix::charts {

// The account chart keeps each kind's opening balance, the income chart only
// the period amounts.
enum class GLWorkColumns { Amounts, WithOpeningBalance };

// Replaces the work table's rows by those of `select`, whose columns are
// ActualBudget, GLYear, OpeningBal (when `kind` has it) and Amount1..12 in that
// order. The table is emptied when it already has these columns, made anew
// otherwise. The table's layout is fixed here rather than taken from a SELECT
// ... INTO, which would run the grouped select once more to learn it.
void fillGLWorkTable(engine::Database& db, const QStringList& select, GLWorkColumns kind);
// The rows of the account chart's work table by year.
QStringList glWorkTableRows();

}  // namespace vorlix::charts
