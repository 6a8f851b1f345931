/*
 * Registers a factory for the journal voucher list window under the name "frmJVs".
 */
#include "ledger/vouchers/JVListRegistration.h"

#include "ledger/vouchers/JVsForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::ledger {

void registerJVListWindows() {
    ui::windowRegistry().registerWindow("frmJVs", [] { return new TfrmJVs(); });
}

}  // namespace vorlix::ledger
