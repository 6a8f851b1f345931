// The history query the history window, its printed list and its export read:
// the rows of "IHist.DAT" newest first (the PeriodDateDESC order) with the
// item's "ItemNo" and "ItemDescription" and the "WarehouseName" joined, and
// the display fields "Periodppyyyy" (period/year) and "TypeText" (the
// transaction type's text). Line kInvHistConditionLine holds the filter.
#pragma once

#include <QString>
#include <QStringList>

namespace vorlix::engine {
class Query;
}

namespace vorlix::inventory {

inline constexpr int kInvHistConditionLine = 4;

// The query text without a condition.
QStringList invHistorySql();
// The condition line of a filter text of invHistoryFilterText (empty: none):
// its fields are those of the history rows.
QString invHistoryConditionLine(const QString& filterText);

// `dateFormat` shows TransDate; UnitCost shows in the grid's cost format. Call before opening.
void prepareInvHistoryQuery(engine::Query& history, const QString& dateFormat);

}  // namespace vorlix::inventory
