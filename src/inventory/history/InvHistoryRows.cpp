#include "inventory/history/InvHistoryRows.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "inventory/history/InvHistoryFilter.h"

namespace vorlix::inventory {

InvHistoryNames::InvHistoryNames(engine::Database& db) : items(db, "Item"), warehouses(db, "Warehse") {
    for (engine::Table* t : {&items, &warehouses}) {
        t->readOnly = true;
        t->cacheLookups = true;
    }
}

void InvHistoryNames::forget() {
    items.forgetLookups();
    warehouses.forgetLookups();
}

void prepareInvHistoryTable(engine::Table& t, const QString& dateFormat, InvHistoryNames& names) {
    using engine::FieldType;
    t.setIndexName("PeriodDateDESC");
    t.readOnly = true;
    if (!names.items.active())
        names.items.open();
    if (!names.warehouses.active())
        names.warehouses.open();
    engine::Table& items = names.items;
    engine::Table& warehouses = names.warehouses;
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
