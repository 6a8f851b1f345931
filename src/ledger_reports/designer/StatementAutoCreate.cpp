/*
 * Swaps a statement's lines for a fresh layout and returns the Seq and LineNo that follow it; the
 * delete destroys what the snapshots copy, so they come first.
 */
#include "ledger_reports/designer/StatementAutoCreate.h"

#include "ledger_reports/designer/StatementSnapshots.h"

namespace vorlix::ledger_reports {

NextLine autoCreateStatement(engine::Database& db, StatementHeader& header, StatementSnapshots& snapshots,
                             bool incomeStatement) {
    snapshots.takeAll(db);
    deleteAllLines(db, header.stmtID);
    return incomeStatement ? createIncomeStatement(db, header) : createBalanceSheet(db, header);
}

}  // namespace vorlix::ledger_reports
