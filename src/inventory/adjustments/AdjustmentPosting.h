// Posting of inventory adjustments and transfers: every unposted adjustment is
// marked posted, writes one "IHist.DAT" row per line (type 1; a transfer a
// second, negated row for its sending warehouse), moves "IBalance.DAT", and,
// unless it is a transfer, writes an unposted voucher (Source "IN", TransType
// "Adj") valuing each line at its item's cost. One transaction over the six
// tables, with "JVCtl.DAT" held exclusively and "IAdjust.DAT" then
// "IBalance.DAT" locked for the run.
//
//   AdjustmentPosting posting(db);
//   if (!posting.acquire()) return;           // the user gave up; nothing held
//   posting.postAll(progress);                // throws after rolling back
#pragma once

#include "ledger/vouchers/posting/PostingRun.h"

namespace vorlix::engine {
class Database;
class Table;
}  // namespace vorlix::engine

namespace vorlix::inventory {

class AdjustmentPosting : public ledger::PostingRun {
  public:
    explicit AdjustmentPosting(engine::Database& db) : PostingRun(db) {}

    // Adjustments not yet posted.
    static int unpostedCount(engine::Database& db);

    // Opens "JVCtl.DAT" exclusively, then locks "IAdjust.DAT" and "IBalance.DAT",
    // each with its Retry/Cancel question. Cancel shows the engine's error,
    // releases everything taken (the control table included) and answers false.
    bool acquire();

    // REQUIRES: acquired(). Posts every adjustment unposted at this moment and
    // answers how many; `progress` is told after each. A line whose item no
    // longer exists refuses the whole run before anything is written (the
    // message names the adjustment). Any error rolls the run back and is
    // rethrown. Everything held is released at the end, whatever happens.
    int postAll(const Progress& progress = {});
};

}  // namespace vorlix::inventory
