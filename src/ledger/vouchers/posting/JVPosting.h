// The one routine that moves journal vouchers into the ledger: every voucher of
// "JV.DAT" not yet posted, of any source, is marked posted, writes one
// "GLHist.DAT" row per line (two for an auto-reversing voucher) and adds each
// line's amount into its "GLActual.DAT" period bucket, all in one transaction
// under whole-table locks on "JV.DAT" then "GLActual.DAT".
//
//   JVPosting posting(db);
//   if (!posting.lockTables()) return;       // the user gave up a lock
//   posting.postAll([&](int done, int total) { ... });   // throws after rolling back
//
// Subledger posting dialogs do not call this directly: they write unposted
// vouchers and show TfrmJVsPost, which does.
#pragma once
#include "ledger/vouchers/posting/TableLockHold.h"
#include <QString>
#include <functional>
#include <memory>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

class JVPosting {
public:
    explicit JVPosting(engine::Database& db);
    ~JVPosting();  // releases the locks

    // Number of vouchers not yet posted, of every source.
    static int unpostedCount(engine::Database& db);

    // Locks "JV.DAT" then "GLActual.DAT" as whole tables, asking Retry/Cancel on
    // refusal. Cancel shows the engine's lock error in the error box, releases
    // what was taken and answers false.
    bool lockTables();
    bool tablesLocked() const { return glActualLock_ != nullptr; }
    void unlockTables();

    // Posts every voucher unposted at this moment (tables must be locked) and
    // answers how many; the locks are released at the end, whatever happens. `progress` is told after each voucher. Any error rolls
    // the whole run back and is rethrown: no voucher of the run stays posted.
    using Progress = std::function<void(int posted, int total)>;
    int postAll(const Progress& progress = {});

    // The history text of a line: the voucher's text, then a blank and the
    // line's text when it has one, cut to the 60 characters of the field.
    static QString historyDescription(const QString& voucherText, const QString& lineText);

private:
    engine::Database& db_;
    std::unique_ptr<TableLockHold> jvLock_, glActualLock_;
};

}  // namespace vorlix::ledger
