// The query behind GL totals and the budget list: every main account joined
// with its rows of GLActual (totals) or GLBudget and their sub-accounts, held as
// twelve numbered lines that the sort commands (line 11), the filters and the
// openers (line 10) replace by number. An account without rows gives one row
// whose totals columns are Null. Also what both windows read from a row: its
// key, the calculated columns and the 24 fields of the comma-separated export.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vorlix::engine {
class Dataset;
class Query;
}  // namespace vorlix::engine

namespace vorlix::ledger {

// The rows joined to the accounts: {"GLActual", "a"} or {"GLBudget", "b"}.
struct GLPeriodTable {
    QString table;
    QString alias;
};

inline constexpr int kFilterLine = 10;
inline constexpr int kOrderLine = 11;

enum class GLListOrder { AccountNo, Name };

// Lines 0..11 as designed: line 10 "WHERE 1=1", line 11 the account number order.
QStringList glPeriodListSql(const GLPeriodTable& rows);
// "ORDER BY g.GLAccount, s1.SubAccount, s2.SubAccount, s3.SubAccount, a.GLYear" or by the names.
QString glPeriodListOrderLine(GLListOrder order, const QString& alias);

// Adds the calculated GLAccountwSubs, AccountNamewSubs and AmountTot and, with
// `periodColumns`, Period1..Period12 (labelled "Period 1".."Period 12"); gives
// every money field the balance display format once the query is open. Call
// before the query opens; the caller still sets onCalcFields.
void prepareGLPeriodListQuery(engine::Query& query, bool periodColumns);
// AmountTot of the current row: the sum of Amount1..Amount12, Null when all are.
void setAmountTot(engine::Dataset& row);

// The fields that name one row: the account, the three sub-accounts and the
// year (Null for the row of an account without totals or budget).
QStringList glPeriodRowKeyFields();
QVariantList glPeriodRowKey(const engine::Dataset& row);
// Moves to the first row, in the current order, whose integer `fields` hold
// `values` (Null matches only Null); false, with the current row unchanged,
// when there is none. Reads the rows one by one: for lists, not for tables.
bool locateRow(engine::Dataset& rows, const QStringList& fields, const QVariantList& values);

// The export's header: "GLAccount", "Sub1", ... "Period12", "Total Change",
// each through the catalogue.
QStringList glPeriodListExportHeader();
// The export's 24 fields of the current row: the texts quoted, the account type
// as a word, the year, opening balance, the stored twelve amounts and their
// total as plain numbers, Null values empty.
QStringList glPeriodListExportLine(engine::Dataset& row);

}  // namespace vorlix::ledger
