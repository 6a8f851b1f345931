// Source and JV of a posted ledger line: see LedgerLineDrillDown.h.
#include "ledger/common/LedgerLineDrillDown.h"

#include "engine/Dataset.h"
#include "engine/Query.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "ledger/vouchers/entry/JVTotals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QLabel>

namespace vorlix::ledger {
namespace {

using OpenResult = ui::WindowRegistry::OpenResult;

// A "JVR" line is posted one period after its voucher, so the step is undone here: period 1 of
// 2025 gives 12 of 2024, and period 4 gives 3 of the same year. Other lines share their voucher's
// period.
FiscalPeriod voucherPeriodOf(const LedgerLine& line) {
    if (line.transType != "JVR")
        return {line.glYear, line.glPeriod};
    if (line.glPeriod < 2)
        return {line.glYear - 1, 12};
    return {line.glYear, line.glPeriod - 1};
}

}  // namespace

LedgerLine LedgerLine::fromCurrent(const engine::Dataset& history) {
    // Ids and the voucher number stay variants, so that Null remains distinct from 0; the later
    // steps test for it.
    const auto value = [&](const char* field) { return history.fieldByName(field).value(); };
    LedgerLine line;
    line.jvNumber = value("JVNumber");
    line.jvId = value("JVID");
    line.glYear = int(history.fieldByName("GLYear").asInteger());
    line.glPeriod = int(history.fieldByName("GLPeriod").asInteger());
    line.source = history.fieldByName("Source").asString();
    line.transType = history.fieldByName("TransType").asString();
    line.description = history.fieldByName("TransDescription").asString();
    line.apInvoiceId = value("APInvoiceID");
    line.chequeId = value("ChequeID");
    line.arInvoiceId = value("ARInvoiceID");
    line.paymentId = value("PaymentID");
    line.adjustmentId = value("AdjustmentID");
    return line;
}

// Source and type together choose the document, except for "IN", where the source alone is enough.
// Each result pairs the access right and window kind with the id field belonging to that document.
// Other pairs, "GL" among them, give nullopt.
std::optional<SourceDocument> sourceDocumentOf(const LedgerLine& line) {
    if (line.source == "AP" && line.transType == "Inv")
        return SourceDocument{"APInvoice", "APInvoices", N_("AP Invoices"), line.apInvoiceId};
    if (line.source == "AP" && line.transType == "Chq")
        return SourceDocument{"APCheque", "APCheques", N_("AP Payments"), line.chequeId};
    if (line.source == "AR" && line.transType == "Inv")
        return SourceDocument{"ARInvoice", "ARInvoices", N_("AR Invoices"), line.arInvoiceId};
    if (line.source == "AR" && line.transType == "Pmt")
        return SourceDocument{"ARPayment", "ARPayments", N_("AR Payments"), line.paymentId};
    // The caption is only marked for translation here and translated when it is used.
    if (line.source == "IN")
        return SourceDocument{"InvAdjustment", "InvAdjustments", N_("Inventory Adjustments"),
                              line.adjustmentId};
    return std::nullopt;
}

std::optional<qint64> voucherIdOf(const LedgerLine& line) {
    // A line that carries the voucher's id needs no search, and whether that voucher still exists
    // is not tested here.
    if (!line.jvId.isNull())
        return line.jvId.toLongLong();
    const FiscalPeriod period = voucherPeriodOf(line);
    engine::Query jv(shell::shell().database());
    // The number is searched within its period. Should several vouchers match, the order makes the
    // lowest JVID the answer each time.
    jv.setSql(
        "SELECT JVID FROM JV\n"
        "WHERE GLYear = :GLYear AND GLPeriod = :GLPeriod AND JVNumber = :JVNumber\n"
        "ORDER BY JVID");
    jv.setParam("GLYear", period.year);
    jv.setParam("GLPeriod", period.period);
    jv.setParam("JVNumber", line.jvNumber);
    jv.open();
    if (jv.isEmpty())
        return std::nullopt;
    return jv.fieldByName("JVID").asInteger();
}

void openLineSource(const LedgerLine& line, const VoucherView& view) {
    // Without a voucher number nothing opens, not even a source document the line could name.
    if (line.jvNumber.isNull())
        return;
    // For a general ledger line the voucher is itself the source, so `view` matters only on this
    // path.
    if (line.source == "GL") {
        openLineVoucher(line, view);
        return;
    }
    // A line with no known document is passed over without a message.
    if (const std::optional<SourceDocument> document = sourceDocumentOf(line))
        openSourceDocument(*document, line.description);
}

void openSourceDocument(const SourceDocument& document, const QString& description) {
    // The right is checked before the window is looked for, so a user without it never gets the
    // message about a missing source.
    if (!shell::shell().HasAccess(document.right, _(document.caption)))
        return;
    ui::guarded([&] {
        // The opener shows the hourglass while it builds its window.
        if (ui::windowRegistry().openDocument(document.kind, document.id.toLongLong()) == OpenResult::NotFound)
            ui::dialogs().information(_("Source not found for ") + "'" + description + "'" + "...\n" +
                                      _("It may have been purged."));
    });
}

void openLineVoucher(const LedgerLine& line, const VoucherView& view) {
    // The number is tested first, so a line without a voucher does not set off the access check.
    if (line.jvNumber.isNull() || !shell::shell().HasAccess("JVs", _("JVs")))
        return;
    ui::guarded([&] {
        // Declared outside the inner block, so that the hourglass is gone before a message appears
        // or the window is shown.
        TfrmJV* window = nullptr;
        {
            ui::WaitCursor hourglass;
            // The window stays null both when no voucher matches the line and when `openExisting`
            // gives none, so one message serves both.
            if (const std::optional<qint64> jvid = voucherIdOf(line))
                window = TfrmJV::openExisting(*jvid);
        }
        if (!window) {
            // The hint is translated only here, so `view` has to carry the untranslated text.
            const QString text = _("JV ") + "'" + line.jvNumber.toString() + "'" + _(" not found...") + "\n" +
                                 _(view.notFoundHint);
            if (view.warnWhenNotFound)
                ui::dialogs().warning(text);
            else
                ui::dialogs().information(text);
            return;
        }
        if (view.creditsInParentheses) {
            // One amount serves both totals, the credits being its negative: 150 is passed to the
            // format as 150 for debits and -150 for credits. The format decides how the negative
            // looks.
            const engine::Currency amount = window->tblJV().fieldByName("JVAmount").asCurrency();
            window->lblTotals->setText(
                _("Debits: ") + engine::formatNumber(amount.toDouble(), ui::kAmountFormat) +
                _("   Credits: ") + engine::formatNumber((-amount).toDouble(), ui::kAmountFormat));
        }
        // Shown last, so the window appears with its totals text already in place.
        window->show();
    });
}

}  // namespace vorlix::ledger
