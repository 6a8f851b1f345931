// Posting of inventory receipts: every unposted receipt is marked posted,
// writes one "IHist.DAT" row per line (type 3), moves "IBalance.DAT" and
// recomputes its items' weighted-average cost in "Item.DAT". No voucher. One
// transaction, with "IReceipt.DAT", "IBalance.DAT" and "Item.DAT" locked for
// the run in that order.
//
//   ReceiptPosting posting(db);
//   if (!posting.acquire()) return;           // the user gave up; nothing held
//   posting.postAll(progress);                // throws after rolling back
#pragma once

#include "ledger/vouchers/posting/PostingRun.h"

namespace vorlix::inventory {

class ReceiptPosting : public ledger::PostingRun {
  public:
    explicit ReceiptPosting(engine::Database& db) : PostingRun(db) {}

    // Receipts not yet posted, those whose vendor is gone included.
    static int unpostedCount(engine::Database& db);

    // Locks "IReceipt.DAT", "IBalance.DAT" and "Item.DAT", each with its
    // Retry/Cancel question. Cancel shows the engine's error, releases every
    // lock taken and answers false.
    bool acquire();

    // REQUIRES: acquired(). Posts every receipt unposted at this moment and
    // answers how many; `progress` is told after each. A receipt whose vendor
    // or one of whose items no longer exists refuses the whole run before
    // anything is written (the message names each such receipt). Any error
    // rolls the run back and is rethrown. Every lock is released at the end.
    int postAll(const Progress& progress = {});
};

}  // namespace vorlix::inventory
