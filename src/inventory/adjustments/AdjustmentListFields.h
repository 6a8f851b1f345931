// The display fields the adjustments list and its printed list add to
// "IAdjust.DAT": "Periodppyyyy" (period/year), the names of the warehouse and
// of the sending warehouse ("Warehouse", "From"), "Posted" as "Yes" or "No"
// and the date in the short date format's order. Call before opening.
#pragma once

namespace vorlix::engine {
class Table;
}

namespace vorlix::inventory {

void prepareAdjustmentListTable(engine::Table& iAdjust);

}  // namespace vorlix::inventory
