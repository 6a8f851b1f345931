#include "ledger_reports/LedgerReportsRegistration.h"

#include "ledger_reports/wizard/GLReportsForm.h"
#include "ui/WindowRegistry.h"

namespace vorlix::ledger_reports {

void registerLedgerReports() {
    ui::windowRegistry().registerWindow("frmGLReports", [] { return new TfrmGLReports; });
}

}  // namespace vorlix::ledger_reports
