// Deleting a stored statement: its ranges, total links and lines, then its
// header, all in one transaction, so that a failure on the way (a line another
// workstation holds) leaves the statement whole.
#pragma once

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

// Engine errors (such as RecordLocked) reach the caller after the rollback.
void deleteStatement(engine::Database& db, int stmtID);

}  // namespace vorlix::ledger_reports
