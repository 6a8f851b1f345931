/*
 * Removes a manual voucher from the list's cursor, and words the refusal that copying shares.
 * Deletion runs from the question through the source check to the record lock, and looks at Posted
 * only once the lock has reread the record. The lines are then deleted by query and the header
 * through the cursor, inside one transaction.
 */
#include "ledger/vouchers/entry/JVDelete.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::ledger {

namespace {

QString quotedNumber(const engine::Table& tblJV) {
    return "'" + tblJV.fieldByName("JVNumber").asString() + "'";
}

}  // namespace

// An empty result means the voucher may be copied or deleted, so callers test for text before they
// throw.
QString notManualVoucherMessage(const engine::Table& tblJV, bool copying) {
    if (tblJV.fieldByName("Source").asString() == "GL")
        return {};
    return (copying ? _("Unable to copy JV ") : _("Unable to delete JV ")) + quotedNumber(tblJV) + "...\n" +
           _("Its source is not GL");
}

void deleteCurrentJV(engine::Table& tblJV) {
    if (tblJV.isEmpty() || tblJV.fieldByName("JVID").isNull())
        return;
    if (ui::dialogs().okCancel(_("Delete JV ") + quotedNumber(tblJV) + "?") != ui::Answer::Ok)
        return;
    if (const QString refusal = notManualVoucherMessage(tblJV, false); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());

    // The record lock rereads the voucher: another user may have posted it meanwhile.
    tblJV.edit();
    if (tblJV.state() != engine::DatasetState::Edit)
        return;  // the lock was given up in the edit-error box
    if (tblJV.fieldByName("Posted").asBoolean()) {
        // The edit ends before the message box opens, so that the record is not held while the
        // user reads.
        tblJV.cancel();
        ui::dialogs().information(_("Unable to delete JV ") + quotedNumber(tblJV) + _(" until unposted. ") +
                                  _("Posted JVs cannot be deleted...") + "\n\n" +
                                  _("To delete you need to first unpost the JV using the button at the top right "
                                    "on the \"Edit\" screen") +
                                  "\n" + _("(not available for JVs from a prior closed year, but you can re-open "
                                           "the year)."));
        return;
    }

    try {
        engine::Database& db = tblJV.database();
        engine::Transaction transaction(db, {"JV", "JVDet"});
        engine::Query qryJVDet(db);
        qryJVDet.sql = {"DELETE FROM JVDet", "WHERE JVID = :JVID"};
        // The id is read while the cursor still stands on the voucher.
        qryJVDet.setParam("JVID", tblJV.fieldByName("JVID").value());
        qryJVDet.execSql();
        // The edit served only to lock and reread the record, so it is dropped, not posted.
        tblJV.cancel();
        tblJV.deleteRecord();
        transaction.commit(true);
    } catch (...) {
        // A failure can come before or after the cancel() above, so the state decides whether an
        // edit is still open.
        if (tblJV.state() == engine::DatasetState::Edit)
            tblJV.cancel();
        throw;
    }
}

}  // namespace vorlix::ledger
