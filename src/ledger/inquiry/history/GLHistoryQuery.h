// The GL history query as the history window and its report read it: the
// thirteen numbered SQL lines that other windows replace by number (10 the
// condition, 11 the order, 12 the row limit), the twelve sort orders with the
// column each one names, the row limits of the Max list, and the calculated
// columns of a history row.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlix::engine {
class Query;
}

namespace vorlix::ledger {

inline constexpr int kGLHistConditionLine = 10;
inline constexpr int kGLHistOrderLine = 11;
inline constexpr int kGLHistLimitLine = 12;

// The query text as designed: no condition, the period-descending order, no limit.
QStringList glHistorySql();

// The grid's columns, in order.
enum GLHistoryColumn {
    ColPeriod,
    ColDate,
    ColJVNumber,
    ColSource,
    ColDescription,
    ColAmount,
    ColAccount,
    ColName
};

// The entries of View > Sort by, in menu order.
enum class GLHistorySort {
    PeriodAsc,
    PeriodDesc,
    DateAsc,
    DateDesc,
    JVNumberAsc,
    JVNumberDesc,
    Source,
    Description,
    AmountAsc,
    AmountDesc,
    AccountNo,
    AccountName
};
inline constexpr int kGLHistorySortCount = 12;

// Line 11 of an order: "ORDER BY GLYear DESC, GLPeriod DESC, ..." with its own tie-breaks.
QString glHistoryOrderLine(GLHistorySort sort);
// The column whose title is bold while the order is in force.
GLHistoryColumn glHistorySortColumn(GLHistorySort sort);
// The order a click on a column title chooses while `current` is in force: the
// two-way columns turn to their other direction (Period and Date start
// descending, JV no. and Amount ascending); nullopt for a column without an order.
std::optional<GLHistorySort> glHistoryTitleClick(int column, GLHistorySort current);

// The Max list: "100", "1,000" .. "1,500,000".
QStringList glHistoryLimitItems();
// Line 12 for an entry of the Max list: "TOP 100" .. "TOP 1500000"; empty for any other index.
QString glHistoryLimitLine(int index);

// Adds the calculated columns GLAccountwSubs, AccountNamewSubs, Periodppyyyy and
// SourceType, and shows TransDate and Amount in the given display formats once
// open. REQUIRES: `history` is not open; it keeps its own afterOpen handler.
void prepareGLHistoryQuery(engine::Query& history, const QString& dateFormat, const QString& amountFormat);

}  // namespace vorlix::ledger
