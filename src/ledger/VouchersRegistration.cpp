#include "VouchersRegistration.h"

#include "JVForm.h"
#include "shell/ShellContext.h"
#include "ui/Dialogs.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

namespace vorlix::ledger {

void registerVoucherWindows() {
    ui::windowRegistry().registerOpener("JV", [](qint64 jvid) {
        // Every way into a window checks its right, drill-downs included.
        if (!shell::shell().HasAccess("JVs", _("Journal Vouchers")))
            return;
        if (TfrmJV* window = TfrmJV::openExisting(jvid))
            window->show();
    });
}

}  // namespace vorlix::ledger
