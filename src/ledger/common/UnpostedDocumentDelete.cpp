/*
 * Deletes a document's header and lines as one unit, using the header delete itself as the check
 * that the document may still go.
 */
#include "ledger/common/UnpostedDocumentDelete.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

namespace vorlix::ledger {

void deleteUnpostedDocument(engine::Database& db, const DocumentTables& tables, qint64 id) {
    engine::Transaction transaction(db, {tables.header, tables.lines});
    engine::Query header(db);
    header.sql = {"DELETE FROM " + tables.header + " WHERE " + tables.idField + " = :ID AND Posted = false"};
    header.setParam("ID", id);
    // The condition is tested and the row removed in one statement. A count of 0 means no unposted
    // header matched, and the throw comes before the lines are touched.
    if (header.execSql() != 1)
        throw engine::EngineError(engine::RecordChanged, tables.header + " " + QString::number(id) +
                                                             " was posted or deleted by another job");
    engine::Query lines(db);
    lines.sql = {"DELETE FROM " + tables.lines + " WHERE " + tables.idField + " = :ID"};
    lines.setParam("ID", id);
    lines.execSql();
    transaction.commit(true);
}

}  // namespace vorlix::ledger
