/*
 * Asks the database for max() of the list's id column and adds 1: a largest identifier of 41 gives
 * 42.
 */
#include "ledger/accounts/AccountIds.h"

#include "engine/Query.h"

namespace vorlix::ledger {

qint64 nextAccountId(engine::Database& db, const ChartList& list) {
    engine::Query query(db);
    query.setSql(QStringLiteral("SELECT max(%1) FROM %2").arg(list.idField(), list.tableName()));
    query.open();
    return query.field(0).asInteger() + 1;  // Null (empty list) reads as 0
}

}  // namespace vorlix::ledger
