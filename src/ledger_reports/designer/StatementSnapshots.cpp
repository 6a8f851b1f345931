/*
 * Ties three row snapshots to the tables that hold a statement's lines, ranges and links, and
 * handles them as one set.
 */
#include "ledger_reports/designer/StatementSnapshots.h"

namespace vorlix::ledger_reports {

// A column added to one of these tables has to be listed here too, or restoring would not bring
// its value back.
StatementSnapshots::StatementSnapshots(int stmtID)
    : stmtID_(stmtID),
      lines_("FStmtLin", "StmtID", {"StmtID", "Seq", "LineNo", "LineHeading", "LineType"}),
      ranges_("FStmtLAc", "StmtID",
              {"StmtID", "Seq", "AccountFrom", "AccountTo", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"}),
      links_("FStmtLTo", "StmtID", {"StmtID", "Seq", "TotalLineSeq"}) {}

void StatementSnapshots::takeAll(engine::Database& db) {
    takeLines(db);
    takeRanges(db);
    takeLinks(db);
}

void StatementSnapshots::restore(engine::Database& db) const {
    ledger::restoreSnapshots(db, {&lines_, &ranges_, &links_});
}

}  // namespace vorlix::ledger_reports
