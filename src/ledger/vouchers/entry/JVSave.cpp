/*
 * Checks a voucher's header against the company's periods and the totals of its lines, then stores
 * header and lines together. checkHeader() and write() are separate steps over the same header
 * table and line table, and write() repeats none of the checks. A caller that wants them runs
 * checkHeader() first and goes on only when it answers true. The first failing check ends the run
 * with a JVLineError that names the field.
 */
#include "ledger/vouchers/entry/JVSave.h"

#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/entry/JVLineError.h"
#include "ledger/vouchers/entry/JVLines.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

JVSave::JVSave(engine::Database& db, engine::Table& tblJV, JVLines& lines)
    : db_(db), tblJV_(tblJV), lines_(lines) {}

namespace {

QString lines2(const QString& first, const QString& second) {
    return first + "\n" + second;
}

}  // namespace

bool JVSave::checkHeader(const CompanyPeriods& company) {
    // Without a date the voucher has no place in the history and its reports.
    if (tblJV_.fieldByName("TransDate").isNull())
        throw JVLineError(_("'Date'") + _(" must be entered"), "TransDate");
    const FiscalPeriod period{int(tblJV_.fieldByName("GLYear").asInteger()),
                              int(tblJV_.fieldByName("GLPeriod").asInteger())};
    // Three outcomes refuse outright, while OutsideExpected leaves the choice to the user.
    // Declining gives false without an exception, so a caller must handle false as well as
    // JVLineError.
    switch (checkPeriod(period, company)) {
        case PeriodCheck::FiscalYearUndefined:
            throw JVLineError(
                lines2(_("Current fiscal year is not yet defined..."), _("See \"Your Company\"")),
                "GLPeriod");
        case PeriodCheck::BeforeFiscalYear:
            throw JVLineError(
                lines2(_("GL Period is prior to current fiscal year "), _("as defined by \"Your Company\"")),
                "GLPeriod");
        case PeriodCheck::OutsideAllowed:
            throw JVLineError(
                lines2(_("GL Period is not within allowed range "), _("as defined by \"Your Company\"")),
                "GLPeriod");
        case PeriodCheck::OutsideExpected:
            if (ui::dialogs().okCancel(lines2(_("GL Period is not within expected range "),
                                              _("as defined by \"Your Company\".")),
                                       ui::Answer::Cancel, _("Warning")) != ui::Answer::Ok)
                return false;
            break;
        case PeriodCheck::Ok:
            break;
    }
    const bool fromLedger = tblJV_.fieldByName("Source").asString() == "GL";
    if (tblJV_.fieldByName("Recurring").asBoolean() && !fromLedger)
        throw JVLineError("'Periódico' solo está permitido si la fuente es Libro Mayor", "Recurring");
    if (tblJV_.fieldByName("AutoReverse").asBoolean() && !fromLedger)
        throw JVLineError("'Auto-Revertir' solo está permitido si la fuente es Libro Mayor", "AutoReverse");
    if (tblJV_.fieldByName("TransDescription").asString().isEmpty())
        throw JVLineError(_("'Description'") + _(" must be entered"), "TransDescription");
    // Tested before the totals, so that a voucher without lines gets this message and not the one
    // about missing debits.
    if (lines_.table().isEmpty())
        throw JVLineError(_("Amounts and GL Accounts have not been entered"), "Lines");
    const engine::Currency zero;
    // Lines that all have amount 0.00 pass the test above but stop here. The appended line gives
    // the user an empty row to type the amount into.
    if (lines_.totals.debit == zero) {
        lines_.table().append();
        throw JVLineError(
            lines2(_("No debits have been entered..."), _("You must enter at least one debit amount.")),
            "Lines");
    }
    if (lines_.totals.credit == zero) {
        lines_.table().append();
        throw JVLineError(
            lines2(_("No credits have been entered..."), _("You must enter at least one credit amount.")),
            "Lines");
    }
    // Credits are held as negative sums: debit 150.00 with credit -100.00 leaves 50.00 and is
    // refused.
    if (!lines_.totals.balanced())
        throw JVLineError(_("Debits and Credits are out of balance"), "Lines");
    return true;
}

void JVSave::write() {
    // The header must already carry its id, since both line statements are bound to it before the
    // header is posted.
    const qint64 jvid = tblJV_.fieldByName("JVID").asInteger();
    engine::Transaction tx(db_, {"JV", "JVDet"});
    // The lines go to the server with the header's insert, in one round trip.
    engine::Query q(db_);
    // Old lines are removed and all of them written anew, so changed, deleted and added lines need
    // no separate handling. The delete has to come before the insert, or it would take the new
    // lines too.
    q.setSql("DELETE FROM JVDet WHERE JVID = :JVID");
    q.setParam("JVID", jvid);
    q.execSqlWithNext();
    // The two column lists match by position, so a new line column goes into both at the same
    // place. Only rows of the line table that carry this JVID are copied.
    q.setSql("INSERT INTO JVDet (JVID, Seq, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLAmount, "
             "LineDescription) SELECT JVID, SEQ, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLAmount, "
             "LineDescription FROM \"" +
             lines_.tableName() + "\" WHERE JVID = :JVID");
    q.setParam("JVID", jvid);
    q.execSqlWithNext();
    try {
        tblJV_.post();
    } catch (const engine::EngineError& e) {
        // Only a key violation is reworded for the user; other engine errors pass on unchanged.
        if (e.code() == engine::KeyViolation)
            throw JVLineError(_("JV no. already exists for this period"), "JVNumber");
        throw;
    }
    tx.commit();
}

}  // namespace vorlix::ledger
