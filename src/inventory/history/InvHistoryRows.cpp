#include "inventory/history/InvHistoryRows.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "inventory/history/InvHistoryFilter.h"
#include "shell/services/LookUpsData.h"

namespace vorlix::inventory {

void prepareInvHistoryTable(engine::Table& t, const QString& dateFormat) {
    using engine::FieldType;
    t.setIndexName("PeriodDateDESC");
    t.readOnly = true;
    engine::Table& items = shell::TdmLookUps::ensureOpen(shell::lookUps().tblItem);
    engine::Table& warehouses = shell::TdmLookUps::ensureOpen(shell::lookUps().tblWarehse);
    t.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    t.addCalculatedField({"TypeText", FieldType::String, 30});
    t.addLookupField({"ItemNo", FieldType::String, 20}, {"ItemID"}, items, {"ItemID"}, "ItemNo");
    t.addLookupField({"ItemDescription", FieldType::String, 50}, {"ItemID"}, items, {"ItemID"},
                     "ItemDescription");
    t.addLookupField({"WarehouseName", FieldType::String, 20}, {"WarehouseID"}, warehouses, {"WarehouseID"},
                     "WarehouseName");
    t.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("Periodppyyyy")
            .setValue(d.fieldByName("GLPeriod").asString() + "/" + d.fieldByName("GLYear").asString());
        d.fieldByName("TypeText").setValue(inventoryTransTypeText(d.fieldByName("TransType").asInteger()));
    };
    t.afterOpen = [dateFormat](engine::Dataset& d) {
        d.fieldByName("TransDate").displayFormat = dateFormat;
        d.fieldByName("UnitCost").displayFormat = "#,###,##0.00###;(#,###,##0.00###)";
    };
}

}  // namespace vorlix::inventory
