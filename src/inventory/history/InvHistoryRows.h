// The display fields that the history window, its printed list and its export
// add to "IHist.DAT", read newest first (index PeriodDateDESC): "Periodppyyyy"
// (period/year), "TypeText" (the transaction type's text), and the item's
// "ItemNo" and "ItemDescription" and the "WarehouseName" looked up by id.
// Call before opening.
#pragma once

#include "engine/Table.h"

#include <QString>

namespace vorlix::inventory {

// The item and warehouse tables the names are looked up in. Each name is
// asked once and then answered from memory (an export reads every row) until
// forget(); declare it before the history table it serves.
struct InvHistoryNames {
    explicit InvHistoryNames(engine::Database& db);
    void forget();

    engine::Table items, warehouses;
};

// `dateFormat` shows TransDate; UnitCost shows in the grid's cost format.
void prepareInvHistoryTable(engine::Table& iHist, const QString& dateFormat, InvHistoryNames& names);

}  // namespace vorlix::inventory
