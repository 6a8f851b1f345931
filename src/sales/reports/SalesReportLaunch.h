// Creates the sales report of a list number for a choice of the wizard and
// opens its query. When the query fails to open, the report is released and
// the engine's error travels to the caller.
#pragma once

#include "report/engine/Report.h"
#include "sales/reports/SalesReportChoice.h"

#include <memory>

namespace vorlix::engine {
class Database;
}

namespace vorlix::sales {

// REQUIRES: 0 <= number < 14 (0: the register, 1..13: the grouped reports).
std::unique_ptr<report::Report> prepareSalesReport(int number, const SalesReportChoice& choice,
                                                   engine::Database& db, bool paperIsA4);

}  // namespace vorlix::sales
