/*
 * Registers a factory under the window's name; the window itself is built only when the registry
 * calls it.
 */
#include "ledger/inquiry/history/GLHistoryRegistration.h"

#include "ledger/inquiry/history/GLHistoryForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::ledger {

void registerGLHistoryWindows() {
    ui::windowRegistry().registerWindow("frmGLHistory", [] { return new TfrmGLHistory(); });
}

}  // namespace vorlix::ledger
