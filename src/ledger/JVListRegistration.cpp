/*
 * Ties the window name "frmJVs" to a factory that creates a new TfrmJVs.
 */
#include "JVListRegistration.h"

#include "JVsForm.h"
#include "ui/WindowRegistry.h"

namespace vorlix::ledger {

void registerJVListWindows() {
    ui::windowRegistry().registerWindow("frmJVs", [] { return new TfrmJVs(); });
}

}  // namespace vorlix::ledger
