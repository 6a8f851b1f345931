// The texts that narrow the two inventory inquiries: the history table's
// filter and the totals query's filter and sort lines, each built from the
// numbers the filter dialogs hold (never from the text of their edits).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlix::inventory {

// What the history filter holds; 0 and nullopt choose nothing.
struct InvHistoryCriteria {
    qint64 itemId = 0;
    qint64 warehouseId = 0;
    int transType = 0;  // 1 Adjust, 2 Sale, 3 PO Receipt
    std::optional<int> year;
    std::optional<int> period;
};

// "(ItemID = 7) AND (WarehouseID = 2) AND (TransType = 2) AND (GLYear = 2024)
// AND (GLPeriod = 3)", each part only when chosen; empty when nothing is.
QString invHistoryFilterText(const InvHistoryCriteria& criteria);

// The display text of an `InventoryTransType` code, empty for an unknown code.
QString inventoryTransTypeText(qint64 code);

// What the totals filter holds; 0 chooses nothing.
struct InvTotalsCriteria {
    qint64 itemId = 0;
    qint64 warehouseId = 0;
    qint64 itemTypeId = 0;
    qint64 itemSubtypeId = 0;
};

enum class InvTotalsSort { ItemNo, Description };

// The totals query as designed; line kInvTotalsFilterLine is empty and
// kInvTotalsSortLine orders by item number.
inline constexpr int kInvTotalsFilterLine = 4;
inline constexpr int kInvTotalsSortLine = 5;
QStringList invTotalsSql();

// "WHERE (B.ItemID = 7) AND (B.WarehouseID = 2) AND (ItemTypeID = 5) AND
// (ItemSubtypeID = 9)", each part only when chosen; empty when nothing is.
QString invTotalsFilterLine(const InvTotalsCriteria& criteria);
QString invTotalsSortLine(InvTotalsSort sort);

}  // namespace vorlix::inventory
