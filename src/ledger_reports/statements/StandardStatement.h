// The standard balance sheet and income statement: a statement definition
// built from the chart of accounts as it is now, under statement id 1, in
// memory copies of the three statement tables, which the report then reads
// like the stored ones. Nothing is written to the company's tables.
//
//   buildStandardStatement(db, StandardStatement::BalanceSheet);  // may refuse
//   rpt->StmtID = kStandardStmtID; rpt->statementTables = standardStatementTables();
//   ... preview ...
//   dropStandardStatement(db);                                    // errors ignored
#pragma once

#include "ledger_reports/statements/StatementDefinition.h"

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

enum class StandardStatement { BalanceSheet, IncomeStatement };

inline constexpr int kStandardStmtID = 1;

StatementTables standardStatementTables();

// Drops and rebuilds the three memory tables. Throws StatementRunRefused
// (ForexRevaluation.h) while an open preview still reads them; other engine
// errors reach the caller.
void buildStandardStatement(engine::Database& db, StandardStatement statement);

void dropStandardStatement(engine::Database& db) noexcept;

}  // namespace vorlix::ledger_reports
