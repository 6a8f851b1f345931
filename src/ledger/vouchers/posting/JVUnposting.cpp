// Journal voucher unposting: see JVUnposting.h.
#include "ledger/vouchers/posting/JVUnposting.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/posting/LedgerReversal.h"
#include "ledger/vouchers/posting/LedgerWriter.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <optional>
#include <stdexcept>

namespace vorlix::ledger {

namespace {

// Takes one posted voucher out of the ledger in three calls that must run in order: confirm,
// lockGLActual, unpost. The first only reads and asks, the second leaves the table lock in
// glActualLock_, and the third uses up that lock while it clears the posted flag and reverses the
// ledger amounts in one transaction. Nothing read by confirm is kept, so unpost tests the
// voucher's state again.
std::optional<Voucher> readVoucher(engine::Database& db, qint64 jvid) {
    engine::Query q(db);
    q.sql = {"SELECT * FROM JV", "WHERE JVID = :JVID"};
    q.setParam("JVID", jvid);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return Voucher::read(q);
}

bool hasReconciledHistory(engine::Database& db, qint64 jvid) {
    engine::Query qryReconciled(db);
    // One reconciled row is enough to decide which question is asked, hence TOP 1.
    qryReconciled.sql = {"SELECT JVID", "FROM GLHist", "WHERE JVID=:JVID AND Reconciled = true", "TOP 1"};
    qryReconciled.setParam("JVID", jvid);
    qryReconciled.open();
    return !qryReconciled.isEmpty();
}

}  // namespace

JVUnposting::JVUnposting(engine::Database& db, qint64 jvid) : db_(db), jvid_(jvid) {}

JVUnposting::~JVUnposting() = default;

bool JVUnposting::confirm() {
    const auto voucher = readVoucher(db_, jvid_);
    // A voucher that no longer exists ends the attempt without a message.
    if (!voucher)
        return false;
    // With company year 2024, a 2023 voucher is refused, while one of 2024 or later goes on to the
    // question.
    if (voucher->period.year < companyFiscalYear(db_)) {
        ui::dialogs().information(_("JV is from a previous closed year.") + "\n\n" +
                                  _("You need to re-open the year before you can unpost this JV.") + "\n" +
                                  _("Menu File | General | Your Company") + "\n" + _("Change the Fiscal Year."));
        return false;
    }
    if (!hasReconciledHistory(db_, jvid_))
        return ui::dialogs().yesNo(_("Unpost this JV?"), ui::Answer::Yes) == ui::Answer::Yes;
    const QString warning =
        _("This JV has Bank Reconciliation data which will be lost if it is unposted.") + "\n" +
        _("If re-posted this will need to be reconciled again.") + "\n" +
        _("You can enter an adjusting JV if you prefer not to unpost this JV.") + "\n\n" + _("Unpost this JV?");
    return ui::dialogs().yesNo(warning, ui::Answer::No) == ui::Answer::Yes;
}

bool JVUnposting::lockGLActual() {
    try {
        glActualLock_ = std::make_unique<TableLockHold>(
            db_, "GLActual.DAT",
            _("Unable to lock GL Actual table... this table is being updated by another job."));
        return true;
    } catch (const engine::EngineError& e) {
        // The member is assigned only once the lock is held, so after a failure it is still empty
        // and unpost refuses to run.
        ui::dialogs().error(e.message());
        return false;
    }
}

void JVUnposting::unpost() {
    if (!glActualLock_)
        throw engine::EngineError(engine::InvalidState, "Unposting needs the GL Actual table locked");
    // The lock goes after the transaction has committed or rolled back.
    const std::unique_ptr<TableLockHold> lock = std::move(glActualLock_);
    engine::Transaction tx(db_, {"JV", "GLActual", "GLHist"});

    // Tested and cleared in one statement, so two workstations cannot both unpost it.
    engine::Query clearPosted(db_);
    clearPosted.sql = {"UPDATE JV SET Posted = false", "WHERE JVID = :JVID AND Posted = true"};
    clearPosted.setParam("JVID", jvid_);
    // No row changed means the voucher is gone or no longer posted; throwing here leaves the
    // transaction uncommitted, before any ledger amount is touched.
    if (clearPosted.execSql() == 0)
        throw std::runtime_error(_("JV has already been unposted by another user.").toStdString());
    // The update has just matched this JVID inside the same transaction, so the read finds the
    // voucher and the optional can be dereferenced.
    reverseVoucherInLedger(db_, *readVoucher(db_, jvid_));
    tx.commit(true);
}

}  // namespace vorlix::ledger
