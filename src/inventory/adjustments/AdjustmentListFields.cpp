// The adjustments list's display fields: see AdjustmentListFields.h.
#include "inventory/adjustments/AdjustmentListFields.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "shell/services/DateEdit.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

void prepareAdjustmentListTable(engine::Table& t) {
    using engine::FieldType;
    t.setIndexName("PeriodDateDESC");
    // Both name lookups below read this one table, so it must be open before they are added.
    engine::Table& warehouses = shell::TdmLookUps::ensureOpen(shell::lookUps().tblWarehse);
    // Seven characters hold a two-digit period, a slash and a four-digit year, as in "12/2024".
    t.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    t.addLookupField({"Warehouse", FieldType::String, 20}, {"WarehouseID"}, warehouses, {"WarehouseID"},
                     "WarehouseName");
    t.addLookupField({"From", FieldType::String, 20}, {"FromWarehouseID"}, warehouses, {"WarehouseID"},
                     "WarehouseName");
    // The period is not padded with a zero: period 3 of 2024 becomes "3/2024".
    t.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("Periodppyyyy")
            .setValue(d.fieldByName("GLPeriod").asString() + "/" + d.fieldByName("GLYear").asString());
    };
    t.afterOpen = [](engine::Dataset& d) {
        shell::DateEdit::bindDateField(d.fieldByName("AdjDate"));
        // The flag argument is ignored, so the field gives the same translated word whether the
        // text is wanted for display or for editing.
        d.fieldByName("Posted").onGetText = [](const engine::Field& f, bool) {
            return f.asBoolean() ? _("Yes") : _("No");
        };
    };
}

}  // namespace vorlix::inventory
