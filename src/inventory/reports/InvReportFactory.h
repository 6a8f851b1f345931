// Creates the report form of a number of the inventory reports wizard and
// gives it the wizard's choices: the filter line, the selection and period
// texts and, for the perpetual reports, the period and warehouse.
#pragma once

#include "inventory/reports/InvReportCatalog.h"
#include "inventory/reports/InventoryReport.h"

#include <memory>

namespace vorlix::inventory {

// REQUIRES: 0 <= number < 16. The report's query is not open yet.
std::unique_ptr<TrptInventory> createInvReport(int number, engine::Database& db, bool paperIsA4);

// Only the options the report offers count; the period only in the perpetual
// reports. The query is left closed.
void applyInvReportChoice(TrptInventory& report, const InvReportChoice& choice, int year, int period);

}  // namespace vorlix::inventory
