/*
 * Registers the opener for the document kind "JV", which checks the user's right before it looks
 * for the voucher and answers Refused, NotFound or Shown.
 */
#include "ledger/vouchers/VouchersRegistration.h"

#include "ledger/vouchers/entry/JVForm.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::ledger {

void registerVoucherWindows() {
    using OpenResult = ui::WindowRegistry::OpenResult;
    ui::windowRegistry().registerOpener("JV", [](qint64 jvid) {
        // Every way into a window checks its right, drill-downs included.
        if (!shell::shell().HasAccess("JVs", _("Journal Vouchers")))
            return OpenResult::Refused;
        // Null means that no voucher has this JVID, for instance one deleted since.
        TfrmJV* window = TfrmJV::openExisting(jvid);
        if (!window)
            return OpenResult::NotFound;
        window->show();
        return OpenResult::Shown;
    });
}

}  // namespace vorlix::ledger
