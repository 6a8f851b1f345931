// The Source, JV and Copy JV commands of a GL history row: see GLHistoryDrillDown.h.
#include "ledger/inquiry/GLHistoryDrillDown.h"

#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/JVCopy.h"
#include "ledger/vouchers/JVForm.h"
#include "engine/Dataset.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "shell/ShellContext.h"
#include "shell/services/SourceDocument.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Translate.h"
#include "ui/WaitCursor.h"
#include "ui/WindowRegistry.h"

#include <optional>

namespace vorlix::ledger {
namespace {

using shell::SourceDocument;

// Which document posted the row; nullopt for a combination no window shows
// (and for "GL", whose voucher the JV command opens).
std::optional<SourceDocument> sourceDocumentOf(const GLHistoryRow& row) {
    if (row.source == "AP" && row.transType == "Inv")
        return SourceDocument{"APInvoice", "APInvoices", N_("AP Invoices"), row.apInvoiceId};
    if (row.source == "AP" && row.transType == "Chq")
        return SourceDocument{"APCheque", "APCheques", N_("AP Payments"), row.chequeId};
    if (row.source == "AR" && row.transType == "Inv")
        return SourceDocument{"ARInvoice", "ARInvoices", N_("AR Invoices"), row.arInvoiceId};
    if (row.source == "AR" && row.transType == "Pmt")
        return SourceDocument{"ARPayment", "ARPayments", N_("AR Payments"), row.paymentId};
    if (row.source == "IN")
        return SourceDocument{"InvAdjustment", "InvAdjustments", N_("Inventory Adjustments"),
                              row.adjustmentId};
    return std::nullopt;
}

// The period the row's voucher was entered in: an auto-reverse row ("JVR") is
// posted in the period after its voucher's.
FiscalPeriod voucherPeriodOf(const GLHistoryRow& row) {
    if (row.transType != "JVR")
        return {row.glYear, row.glPeriod};
    if (row.glPeriod < 2)
        return {row.glYear - 1, 12};
    return {row.glYear, row.glPeriod - 1};
}

// The row's voucher: its JVID when the row has one, else the voucher of that
// number in the voucher's period. nullopt when there is none.
std::optional<qint64> voucherIdOf(const GLHistoryRow& row) {
    if (!row.jvId.isNull())
        return row.jvId.toLongLong();
    const FiscalPeriod period = voucherPeriodOf(row);
    engine::Query jv(shell::shell().database());
    jv.setSql(
        "SELECT JVID FROM JV\n"
        "WHERE GLYear = :GLYear AND GLPeriod = :GLPeriod AND JVNumber = :JVNumber\n"
        "ORDER BY JVID");
    jv.setParam("GLYear", period.year);
    jv.setParam("GLPeriod", period.period);
    jv.setParam("JVNumber", row.jvNumber);
    jv.open();
    if (jv.isEmpty())
        return std::nullopt;
    return jv.fieldByName("JVID").asInteger();
}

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

// Runs a command; what the engine refuses reaches the user in the error box.
template <class Command>
void guarded(Command command) {
    try {
        command();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

}  // namespace

GLHistoryRow GLHistoryRow::fromCurrent(const engine::Dataset& history) {
    const auto value = [&](const char* field) { return history.fieldByName(field).value(); };
    GLHistoryRow row;
    row.jvNumber = value("JVNumber");
    row.jvId = value("JVID");
    row.glYear = int(history.fieldByName("GLYear").asInteger());
    row.glPeriod = int(history.fieldByName("GLPeriod").asInteger());
    row.source = history.fieldByName("Source").asString();
    row.transType = history.fieldByName("TransType").asString();
    row.description = history.fieldByName("TransDescription").asString();
    row.apInvoiceId = value("APInvoiceID");
    row.chequeId = value("ChequeID");
    row.arInvoiceId = value("ARInvoiceID");
    row.paymentId = value("PaymentID");
    row.adjustmentId = value("AdjustmentID");
    return row;
}

void openHistorySource(const GLHistoryRow& row) {
    if (row.jvNumber.isNull())
        return;
    if (row.source == "GL") {
        openHistoryJV(row);
        return;
    }
    if (const std::optional<SourceDocument> document = sourceDocumentOf(row))
        shell::openSourceDocument(*document, row.description);
}

void openHistoryJV(const GLHistoryRow& row) {
    if (row.jvNumber.isNull() || !shell::shell().HasAccess("JVs", _("JVs")))
        return;
    guarded([&] {
        TfrmJV* window = nullptr;
        {
            ui::WaitCursor hourglass;
            if (const std::optional<qint64> jvid = voucherIdOf(row))
                window = TfrmJV::openExisting(*jvid);
        }
        if (window)
            window->show();
        else
            showVoucherNotFound(row.jvNumber);
    });
}

void copyHistoryJV(const GLHistoryRow& row) {
    if (row.jvNumber.isNull() || !shell::shell().HasAccess("JVs", _("JVs")))
        return;
    if (row.source != "GL") {
        ui::dialogs().error(_("Unable to copy JV ") + "'" + row.jvNumber.toString() + "'" + "...\n" +
                            _("Its source is not GL"));
        return;
    }
    guarded([&] {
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
