#include "inventory/history/InvHistoryRows.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "inventory/history/InvHistoryFilter.h"

#include <QRegularExpression>

namespace vorlix::inventory {

QStringList invHistorySql() {
    return {"SELECT H.*, I.ItemNo, I.ItemDescription, W.WarehouseName",
            "FROM IHist H",
            "LEFT OUTER JOIN Item I ON I.ItemID = H.ItemID",
            "LEFT OUTER JOIN Warehse W ON W.WarehouseID = H.WarehouseID",
            "",
            "ORDER BY H.GLYear DESC, H.GLPeriod DESC, H.TransDate DESC, H.IHistID DESC"};
}

QString invHistoryConditionLine(const QString& filterText) {
    if (filterText.isEmpty())
        return {};
    // The item and warehouse tables have ItemID and WarehouseID too: every
    // condition names the history's own field.
    static const QRegularExpression field(QStringLiteral("\\((\\w+) = "));
    return "WHERE " + QString(filterText).replace(field, QStringLiteral("(H.\\1 = "));
}

void prepareInvHistoryQuery(engine::Query& q, const QString& dateFormat) {
    using engine::FieldType;
    q.sql = invHistorySql();
    q.readOnly = true;
    q.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    q.addCalculatedField({"TypeText", FieldType::String, 30});
    q.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("Periodppyyyy")
            .setValue(d.fieldByName("GLPeriod").asString() + "/" + d.fieldByName("GLYear").asString());
        d.fieldByName("TypeText").setValue(inventoryTransTypeText(d.fieldByName("TransType").asInteger()));
    };
    q.afterOpen = [dateFormat](engine::Dataset& d) {
        d.fieldByName("TransDate").displayFormat = dateFormat;
        d.fieldByName("UnitCost").displayFormat = "#,###,##0.00###;(#,###,##0.00###)";
    };
}

}  // namespace vorlix::inventory
