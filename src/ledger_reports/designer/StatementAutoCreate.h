// The designer's AutoCreate command without its window: the snapshots not yet
// taken are taken first, so that Cancel still restores the statement as it
// was, then the lines are replaced by the chosen layout.
#pragma once

#include "ledger_reports/designer/StatementLayouts.h"

namespace vorlix::ledger_reports {

class StatementSnapshots;

NextLine autoCreateStatement(engine::Database& db, StatementHeader& header, StatementSnapshots& snapshots,
                             bool incomeStatement);

}  // namespace vorlix::ledger_reports
