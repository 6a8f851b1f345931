// Registers the chart of accounts windows and pickers with the ui kit, so that
// the menus and other subsystems reach them by name without including them.
#pragma once

namespace vorlix::ledger {

// "frmGLAccounts" in the window registry; the pickers "GLAccount" and "GLSubAccount".
void registerAccountWindows();

}  // namespace vorlix::ledger
