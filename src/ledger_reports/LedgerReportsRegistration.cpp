#include "ledger_reports/LedgerReportsRegistration.h"

namespace vorlix::ledger_reports {

void registerLedgerReports() {}

}  // namespace vorlix::ledger_reports
