// Registers the GL history window with the ui kit, so that the menus and the
// other windows reach it by name without including it.
#pragma once

namespace vorlix::ledger {

// "frmGLHistory" in the window registry.
void registerGLHistoryWindows();

}  // namespace vorlix::ledger
