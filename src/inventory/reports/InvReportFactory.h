// Creates the report form of a number of the inventory reports wizard.
#pragma once

#include "inventory/reports/InventoryReport.h"

#include <memory>

namespace vorlix::inventory {

// REQUIRES: 0 <= number < 16. The report's query is not open yet.
std::unique_ptr<TrptInventory> createInvReport(int number, engine::Database& db, bool paperIsA4);

}  // namespace vorlix::inventory
