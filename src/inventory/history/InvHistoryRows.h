// The display fields that the history window, its printed list and its export
// add to "IHist.DAT", read newest first (index PeriodDateDESC): "Periodppyyyy"
// (period/year), "TypeText" (the transaction type's text), and the item's
// "ItemNo" and "ItemDescription" and the "WarehouseName" looked up in the
// lookup module's tables. Call before opening.
#pragma once

#include <QString>

namespace vorlix::engine {
class Table;
}

namespace vorlix::inventory {

// `dateFormat` shows TransDate; UnitCost shows in the grid's cost format.
void prepareInvHistoryTable(engine::Table& iHist, const QString& dateFormat);

}  // namespace vorlix::inventory
