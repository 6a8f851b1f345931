/*
 * Turns the numbers chosen in the inquiry filters into SQL text. Both filters build their parts
 * with the same helper and join them with AND, but the history text carries no WHERE, which
 * invHistoryConditionLine adds later, while the totals line brings its own. The totals query keeps
 * one array element per line so that its filter and sort lines can be replaced by index.
 */
#include "inventory/history/InvHistoryFilter.h"

#include "ui/Translate.h"

namespace vorlix::inventory {

namespace {

// invHistoryConditionLine searches for this exact shape, an opening parenthesis, the field and " =
// ", to put its table prefix in. Another spacing here would leave history fields without the
// prefix.
QString condition(const char* field, qint64 value) {
    return QString("(%1 = %2)").arg(QLatin1String(field)).arg(value);
}

}  // namespace

QString invHistoryFilterText(const InvHistoryCriteria& c) {
    QStringList parts;
    if (c.itemId != 0)
        parts << condition("ItemID", c.itemId);
    if (c.warehouseId != 0)
        parts << condition("WarehouseID", c.warehouseId);
    if (c.transType != 0)
        parts << condition("TransType", c.transType);
    // Year and period are optional rather than zero-means-none, so a chosen 0 still gives a
    // condition.
    if (c.year)
        parts << condition("GLYear", *c.year);
    if (c.period)
        parts << condition("GLPeriod", *c.period);
    return parts.join(" AND ");
}

QString inventoryTransTypeText(qint64 code) {
    switch (code) {
        case 1:
            return _("Adjust");
        case 2:
            return _("Sale");
        case 3:
            return _("PO Receipt");
        case 4:
            return _("Mfg Receipt");
        case 5:
            return _("Usage");
        default:
            return {};
    }
}

QStringList invTotalsSql() {
    return {"SELECT B.ItemID, B.WarehouseID, B.QtyOnHand, I.ItemNo, I.ItemDescription, W.WarehouseName",
            "FROM IBalance B",
            "LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID",
            "LEFT OUTER JOIN Warehse W ON B.WarehouseID = W.WarehouseID",
            "",
            invTotalsSortLine(InvTotalsSort::ItemNo)};
}

QString invTotalsFilterLine(const InvTotalsCriteria& c) {
    QStringList parts;
    // The joined Item and Warehse tables have ItemID and WarehouseID as well, so these two
    // conditions need the B. prefix to be unambiguous.
    if (c.itemId != 0)
        parts << condition("B.ItemID", c.itemId);
    if (c.warehouseId != 0)
        parts << condition("B.WarehouseID", c.warehouseId);
    if (c.itemTypeId != 0)
        parts << condition("ItemTypeID", c.itemTypeId);
    if (c.itemSubtypeId != 0)
        parts << condition("ItemSubtypeID", c.itemSubtypeId);
    return parts.isEmpty() ? QString() : "WHERE " + parts.join(" AND ");
}

QString invTotalsSortLine(InvTotalsSort sort) {
    return sort == InvTotalsSort::Description ? "ORDER BY I.ItemDescription, W.WarehouseName NOCASE"
                                              : "ORDER BY I.ItemNo, W.WarehouseName NOCASE";
}

}  // namespace vorlix::inventory
