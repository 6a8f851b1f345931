// Journal voucher posting: see JVPosting.h.
#include "ledger/vouchers/JVPosting.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/vouchers/LedgerWriter.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Translate.h"

#include <vector>

namespace vorlix::ledger {

namespace {

// Longest text, in characters, that historyDescription returns.
constexpr int kDescriptionSize = 60;

// The vouchers not yet posted at this moment, read whole before the first write
// changes the set the query pages over.
std::vector<Voucher> unpostedVouchers(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT * FROM JV", "WHERE Posted = false", "ORDER BY JVID"};
    q.open();
    std::vector<Voucher> vouchers;
    for (q.first(); !q.eof(); q.next())
        vouchers.push_back(Voucher::read(q));
    return vouchers;
}

}  // namespace

JVPosting::JVPosting(engine::Database& db) : db_(db) {}

// Releases the locks when they were taken but postAll never took them over.
JVPosting::~JVPosting() {
    unlockTables();
}

// Counts without taking the table locks, so the figure is a snapshot. COUNT returns a row even
// when nothing is unposted, hence no check for an empty result.
int JVPosting::unpostedCount(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) AS Unposted FROM JV", "WHERE Posted = false"};
    q.open();
    return int(q.fieldByName("Unposted").asInteger());
}

// Takes both locks or neither: if the second fails, the handler releases the first, shows the
// error and returns false.
bool JVPosting::lockTables() {
    try {
        jvLock_ = std::make_unique<TableLockHold>(
            db_, "JV.DAT", _("Unable to lock JVs table... this table is being updated by another job."));
        glActualLock_ = std::make_unique<TableLockHold>(
            db_, "GLActual.DAT",
            _("Unable to lock GL Actual table... this table is being updated by another job."));
        return true;
    } catch (const engine::EngineError& e) {
        unlockTables();
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
}

// Releases in the reverse order of locking. Resetting an empty pointer does nothing, so this may
// run after a partial lock or after postAll has moved the locks out.
void JVPosting::unlockTables() {
    glActualLock_.reset();
    jvLock_.reset();
}

// A 50-character voucher text with a 20-character line text makes 71 with the space; the cut at 60
// keeps the first 9 characters of the line text.
QString JVPosting::historyDescription(const QString& voucherText, const QString& lineText) {
    const QString text = lineText.isEmpty() ? voucherText : voucherText + ' ' + lineText;
    return text.left(kDescriptionSize);
}

// Posts the unposted vouchers in JVID order within one transaction and returns how many were
// posted. The locks move into locals declared before the transaction, so they outlive it and the
// members are left empty: another run needs lockTables again.
int JVPosting::postAll(const Progress& progress) {
    if (!tablesLocked())
        throw engine::EngineError(engine::InvalidState, "Posting needs the JV and GL Actual tables locked");
    // The locks go after the transaction has committed or rolled back.
    const std::unique_ptr<TableLockHold> glActualLock = std::move(glActualLock_), jvLock = std::move(jvLock_);
    const std::vector<Voucher> vouchers = unpostedVouchers(db_);

    engine::Table tblJVDet(db_, "JVDet.DAT");
    tblJVDet.readOnly = true;
    tblJVDet.open();
    engine::Query markPosted(db_);
    // Only a voucher still unposted: should another run have posted it since the
    // list was read, it is left alone rather than posted twice.
    markPosted.sql = {"UPDATE JV SET Posted = true", "WHERE JVID = :JVID AND Posted = false"};
    LedgerWriter ledger(db_);

    engine::Transaction tx(db_, {"JV", "GLActual", "GLHist"});
    int posted = 0;
    std::vector<VoucherLine> lines;
    for (const Voucher& v : vouchers) {
        markPosted.setParam("JVID", v.jvid);
        // The update count serves as the test: anything but 1 means this run did not mark the
        // voucher, so no history or bucket is written for it.
        if (markPosted.execSql() != 1)
            continue;

        lines.clear();
        // Limits the detail table to the lines of this voucher. They are collected first because
        // both loops below go through them.
        tblJVDet.setRange({v.jvid}, {v.jvid});
        for (tblJVDet.first(); !tblJVDet.eof(); tblJVDet.next())
            lines.push_back(VoucherLine::read(tblJVDet));

        const FiscalPeriod reversal = nextPeriod(v.period);
        for (const VoucherLine& line : lines) {
            const QString text = historyDescription(v.description, line.description);
            ledger.appendHistory(v, line, v.period, v.transType, line.amount, text, v.jvid);
            // The reversal repeats the line in the following period with the sign turned: 250.00
            // in period 3 is followed by -250.00 in period 4, as type "JVR".
            if (v.autoReverse)
                ledger.appendHistory(v, line, reversal, "JVR", -line.amount, text, v.jvid);
        }
        for (const VoucherLine& line : lines) {
            ledger.addToBucket(line, v.period, line.amount);
            if (v.autoReverse)
                ledger.addToBucket(line, reversal, -line.amount);
        }
        ++posted;
        // Skipped vouchers are not counted, so the last call can report fewer than the total.
        if (progress)
            progress(posted, int(vouchers.size()));
    }
    // Marks, history rows and buckets are committed together, so a voucher is not left marked as
    // posted without its ledger entries.
    tx.commit(true);
    return posted;
}

}  // namespace vorlix::ledger
