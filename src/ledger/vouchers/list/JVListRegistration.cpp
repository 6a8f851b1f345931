/*
 * Hands the window registry a factory that makes a new TfrmJVs at each call.
 */
#include "ledger/vouchers/list/JVListRegistration.h"

#include "ledger/vouchers/list/JVsForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::ledger {

void registerJVListWindows() {
    ui::windowRegistry().registerWindow("frmJVs", [] { return new TfrmJVs(); });
}

}  // namespace vorlix::ledger
