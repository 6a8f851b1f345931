#include "ledger_reports/wizard/StatementDelete.h"

#include "engine/Table.h"
#include "engine/Transaction.h"

namespace vorlix::ledger_reports {

namespace {

// Every row of the statement, one by one, so that each takes its record lock.
void deleteRows(engine::Database& db, const QString& tableName, int stmtID) {
    engine::Table table(db, tableName);
    table.open();
    table.setRange({stmtID}, {stmtID});
    while (!table.isEmpty())
        table.deleteRecord();
}

}  // namespace

void deleteStatement(engine::Database& db, int stmtID) {
    engine::Transaction transaction(db, {"FStmt", "FStmtLAc", "FStmtLTo", "FStmtLin"});
    for (const char* table : {"FStmtLAc", "FStmtLTo", "FStmtLin", "FStmt"})
        deleteRows(db, table, stmtID);
    transaction.commit();
}

}  // namespace vorlix::ledger_reports
