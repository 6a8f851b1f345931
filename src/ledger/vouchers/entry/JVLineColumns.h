// The columns of the voucher entry window's line grid: Debit, Credit and GL
// Account, one column per sub-account list that holds any sub-account (the
// name column narrower for each empty list), the account name and the line
// description; and the display formats of the line table's amounts.
#pragma once

#include "ui/controls/DatasetTableModel.h"

#include <vector>

namespace vorlix::engine {
class Database;
class Table;
}  // namespace vorlix::engine

namespace vorlix::ledger {

// The grid's columns, with translated titles and widths scaled by ScreenScale;
// reads "GLAcSub1".."GLAcSub3" of `db`, and throws engine::EngineError when one cannot be opened.
std::vector<ui::GridColumn> jvLineColumns(engine::Database& db);

// Blank debits and credits of zero, signed amounts as balances.
void formatJVLineAmounts(engine::Table& lines);

}  // namespace vorlix::ledger
