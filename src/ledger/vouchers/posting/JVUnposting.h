// Takes one posted voucher back out of the ledger so that it can be changed and
// posted again: `Posted` is cleared, its history rows are deleted (or, when they
// were purged, cancelled by reversing rows) and its amounts are taken back out
// of the "GLActual.DAT" buckets, in one transaction under the GLActual lock.
//
// The entry window's Unpost button runs it in three steps, doing its own window
// work (line reload, disabled controls) between the second and the third:
//
//   JVUnposting unposting(db, jvid);
//   if (!unposting.confirm() || !unposting.lockGLActual()) return;
//   unposting.unpost();   // throws after rolling back; the window refreshes its header
#pragma once
#include "ledger/vouchers/posting/TableLockHold.h"
#include <QtGlobal>
#include <memory>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

class JVUnposting {
public:
    JVUnposting(engine::Database& db, qint64 jvid);
    ~JVUnposting();  // releases the lock

    // Refuses a voucher of a closed year (information box, false), then asks
    // "Unpost this JV?" (or the longer warning when a history row of the voucher
    // is reconciled, No by default); true on Yes.
    bool confirm();

    // Locks "GLActual.DAT" as a whole table, asking Retry/Cancel on refusal;
    // Cancel shows the engine's lock error and answers false.
    bool lockGLActual();

    // Unposts the voucher (the lock must be held). Throws std::runtime_error
    // "JV has already been unposted by another user." when it is no longer
    // posted; any error rolls the run back and is rethrown.
    void unpost();

private:
    engine::Database& db_;
    qint64 jvid_;
    std::unique_ptr<TableLockHold> glActualLock_;
};

}  // namespace vorlix::ledger
