/*
 * Registers the factories by which the window registry creates the balances and budget windows
 * under their names.
 */
#include "GLPeriodListsRegistration.h"

#include "GLBalancesForm.h"
#include "GLBudgetForm.h"
#include "ui/WindowRegistry.h"

namespace vorlix::ledger {

void registerGLPeriodListWindows() {
    ui::windowRegistry().registerWindow("frmGLBalances", [] { return new TfrmGLBalances; });
    ui::windowRegistry().registerWindow("frmGLBudget", [] { return new TfrmGLBudget; });
}

}  // namespace vorlix::ledger
