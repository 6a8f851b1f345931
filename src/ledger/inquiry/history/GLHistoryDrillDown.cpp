// Copy JV of a GL history row: see GLHistoryDrillDown.h.
#include "ledger/inquiry/history/GLHistoryDrillDown.h"

#include "ledger/vouchers/entry/JVCopy.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "engine/Dataset.h"
#include "engine/Table.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::ledger {
namespace {

// Positions `tblJV` ("JV.DAT") on voucher `jvid` and opens `tblJVDet`
// ("JVDet.DAT", its primary index). False when there is no such voucher or it
// has no lines; a Null id names no voucher at all (0 is a voucher's id).
bool openVoucherWithLines(const QVariant& jvid, engine::Table& tblJV, engine::Table& tblJVDet) {
    if (jvid.isNull())
        return false;
    tblJV.open();
    if (!tblJV.locate({"JVID"}, {jvid}))
        return false;
    tblJVDet.open();
    tblJVDet.setRange({jvid}, {jvid});
    const bool hasLines = !tblJVDet.isEmpty();
    tblJVDet.cancelRange();
    return hasLines;
}

void showVoucherNotFound(const QVariant& jvNumber) {
    ui::dialogs().information(_("JV ") + "'" + jvNumber.toString() + "'" + _(" not found...") + "\n" +
                              _("It may have been deleted or purged."));
}

}  // namespace

void copyHistoryJV(const LedgerLine& row) {
    if (row.jvNumber.isNull() || !shell::shell().HasAccess("JVs", _("JVs")))
        return;
    if (row.source != "GL") {
        ui::dialogs().error(_("Unable to copy JV ") + "'" + row.jvNumber.toString() + "'" + "...\n" +
                            _("Its source is not GL"));
        return;
    }
    ui::guarded([&] {
        engine::Database& db = shell::shell().database();
        engine::Table tblJV(db, "JV"), tblJVDet(db, "JVDet");
        if (!openVoucherWithLines(row.jvId, tblJV, tblJVDet)) {
            showVoucherNotFound(row.jvNumber);
            return;
        }
        TfrmJV* window = nullptr;
        {
            ui::WaitCursor hourglass;
            window = copyJVIntoNewEntry(tblJV, tblJVDet);
        }
        if (!window)
            return;  // its line table could not be made, and it said why
        // The posted line's text, which may join the voucher's text and the line's.
        window->tblJV().fieldByName("TransDescription").setValue(row.description);
        window->setWindowTitle(_("New (copied) Journal Voucher"));  // the description change recaptioned it
        window->show();
    });
}

}  // namespace vorlix::ledger
