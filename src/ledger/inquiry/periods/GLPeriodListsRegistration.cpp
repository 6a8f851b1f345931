/*
 * Gives the window registry a factory for each of the two period list windows, so that a window is
 * built when its name is requested.
 */
#include "ledger/inquiry/periods/GLPeriodListsRegistration.h"

#include "ledger/inquiry/periods/GLBalancesForm.h"
#include "ledger/budget/GLBudgetForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::ledger {

void registerGLPeriodListWindows() {
    ui::windowRegistry().registerWindow("frmGLBalances", [] { return new TfrmGLBalances; });
    ui::windowRegistry().registerWindow("frmGLBudget", [] { return new TfrmGLBudget; });
}

}  // namespace vorlix::ledger
