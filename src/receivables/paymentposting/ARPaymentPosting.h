// Posting of AR payments: every unposted payment whose customer exists is
// marked posted, its lines are applied to the invoices they pay (paid,
// discount taken, written off, owing), the customer's balance is lowered by
// what the lines applied, and an unposted voucher (Source "AR", TransType
// "Pmt") carries the payment to the ledger. One transaction over "ARPmt",
// "ARInv", "CBalance", "JV", "JVDet" and "JVCtl", with "JVCtl.DAT" held
// exclusively and "ARPmt.DAT" then "CBalance.DAT" locked for the run.
//
//   ARPaymentPosting posting(db);
//   if (!posting.acquire()) return;           // the user gave up; nothing held
//   posting.postAll(progress);                // throws after rolling back
#pragma once

#include "ledger/vouchers/posting/PostingRun.h"

namespace vorlix::engine {
class Database;
class Table;
}  // namespace vorlix::engine

namespace vorlix::receivables {

class ARPaymentPosting : public ledger::PostingRun {
  public:
    explicit ARPaymentPosting(engine::Database& db) : PostingRun(db) {}

    // Unposted payments whose customer exists: what a run would post now.
    static int unpostedCount(engine::Database& db);

    // Opens "JVCtl.DAT" exclusively, then locks "ARPmt.DAT" and "CBalance.DAT",
    // each with its Retry/Cancel question. Cancel shows the engine's error,
    // releases everything taken and answers false.
    bool acquire();

    // REQUIRES: acquired(). Posts every payment unposted at this moment, in id
    // order, and answers how many; `progress` is told after each. Before
    // anything is written the whole run is refused, naming each payment, when a
    // line's invoice no longer exists, when an account its voucher needs is
    // missing (receivable, bank, discount, exchange, a line's write-off) or when
    // its voucher would not balance. Any error rolls the run back and is
    // rethrown. Everything held is released at the end, whatever happens.
    int postAll(const Progress& progress = {});
};

}  // namespace vorlix::receivables
