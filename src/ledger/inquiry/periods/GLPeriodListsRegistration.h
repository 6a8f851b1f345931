// Registers GL totals and the budget list with the window registry, so that
// the main menu and the openers reach them by name.
#pragma once

namespace vorlix::ledger {

// "frmGLBalances" and "frmGLBudget".
void registerGLPeriodListWindows();

}  // namespace vorlix::ledger
