/*
 * Defines the history query once for window and report, so both read the same fields in the same
 * order. Preparation sets the text, declares two calculated fields and attaches the code that
 * fills them for a row; display formats follow after opening. The filter's condition line is made
 * separately and goes into the empty line of the text.
 */
#include "inventory/history/InvHistoryRows.h"

#include "engine/CalcFields.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "inventory/history/InvHistoryFilter.h"

#include <QRegularExpression>

namespace vorlix::inventory {

namespace {

// The calculated fields of a history row.
class HistoryCalc {
public:
    // Looks the fields up by name once and keeps references, which spares five lookups per row.
    // The references are good only as long as the dataset keeps these field objects.
    explicit HistoryCalc(engine::Dataset& row)
        : period_(row.fieldByName("GLPeriod")),
          year_(row.fieldByName("GLYear")),
          type_(row.fieldByName("TransType")),
          periodText_(row.fieldByName("Periodppyyyy")),
          typeText_(row.fieldByName("TypeText")) {}
    void set() const {
        periodText_.setValue(period_.asString() + "/" + year_.asString());
        typeText_.setValue(inventoryTransTypeText(type_.asInteger()));
    }

private:
    engine::Field &period_, &year_, &type_, &periodText_, &typeText_;
};

}  // namespace

// Outer joins keep history rows whose item or warehouse no longer exists, with null names. The
// empty string is element 4, kInvHistConditionLine, so lines added before it would shift the
// filter's place.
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
    // For example, "(ItemID = 7) AND (GLYear = 2024)" becomes "WHERE (H.ItemID = 7) AND (H.GLYear
    // = 2024)".
    return "WHERE " + QString(filterText).replace(field, QStringLiteral("(H.\\1 = "));
}

void prepareInvHistoryQuery(engine::Query& q, const QString& dateFormat) {
    using engine::FieldType;
    q.sql = invHistorySql();
    q.readOnly = true;
    // Seven characters hold a two-digit period, the slash and a four-digit year, as in "12/2024".
    q.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    q.addCalculatedField({"TypeText", FieldType::String, 30});
    engine::calculateWithFieldsFoundOnce<HistoryCalc>(q);
    // The format is captured by value because this function runs at a later opening, when the
    // caller's string may be gone.
    q.afterOpen = [dateFormat](engine::Dataset& d) {
        d.fieldByName("TransDate").displayFormat = dateFormat;
        d.fieldByName("UnitCost").displayFormat = "#,###,##0.00###;(#,###,##0.00###)";
    };
}

}  // namespace vorlix::inventory
