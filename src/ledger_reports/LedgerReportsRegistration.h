// Everything the GL reports offer the rest of the program: their windows and
// the opener of a statement definition.
#pragma once

namespace vorlix::ledger_reports {

void registerLedgerReports();

}  // namespace vorlix::ledger_reports
