/*
 * Makes the GL report windows reachable by name through the window registry: an opener that takes
 * a statement id, and a factory that makes a new reports window at each call.
 */
#include "ledger_reports/LedgerReportsRegistration.h"

#include "ledger_reports/designer/FinancialStmtForm.h"
#include "ledger_reports/wizard/GLReportsForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::ledger_reports {

namespace {

// Id 0 opens a new statement.
ui::WindowRegistry::OpenResult openStatementDesigner(qint64 stmtID) {
    TfrmFinancialStmt* window =
        stmtID == 0 ? TfrmFinancialStmt::createNew() : TfrmFinancialStmt::openExisting(int(stmtID));
    // No window means Refused for id 0, where a new statement was asked for, and NotFound for an
    // existing id such as 12.
    if (window == nullptr)
        return stmtID == 0 ? ui::WindowRegistry::OpenResult::Refused
                           : ui::WindowRegistry::OpenResult::NotFound;
    window->show();
    window->activateWindow();
    return ui::WindowRegistry::OpenResult::Shown;
}

}  // namespace

void registerLedgerReports() {
    ui::windowRegistry().registerOpener("FinancialStmt", openStatementDesigner);
    ui::windowRegistry().registerWindow("frmGLReports", [] { return new TfrmGLReports; });
}

}  // namespace vorlix::ledger_reports
