// Registers the JV list window with the window registry, so that the main
// menu can open it by name ("frmJVs") without including it.
#pragma once

namespace vorlix::ledger {

void registerJVListWindows();

}  // namespace vorlix::ledger
