// Posting of AP invoices: every unposted invoice is marked posted, its amount
// is added to the vendor's "VBalance.DAT" row and it writes one unposted
// journal voucher (Source "AP", TransType "Inv") for the JV posting dialog to
// move into the ledger. One transaction over "APInv", "VBalance", "JV", "JVDet"
// and "JVCtl", with "JVCtl.DAT" held exclusively and "APInv.DAT" then
// "VBalance.DAT" locked for the run.
//
//   APInvoicePosting posting(db);
//   if (!posting.acquire()) return;           // refused or given up; nothing held
//   posting.postAll(progress);                // throws after rolling back
#pragma once

#include "ledger/vouchers/posting/PostingRun.h"

namespace vorlix::engine {
class Database;
class Table;
}  // namespace vorlix::engine

namespace vorlix::payables {

class APInvoicePosting : public ledger::PostingRun {
  public:
    explicit APInvoicePosting(engine::Database& db) : PostingRun(db) {}

    static int unpostedCount(engine::Database& db);

    // Refuses, before taking anything, a run whose vouchers would carry a line
    // without account (a currency without AP account, or without gain/loss
    // account where conversion leaves a difference): the error box names each
    // currency and account. Then opens "JVCtl.DAT" exclusively and locks
    // "APInv.DAT" and "VBalance.DAT", each with its Retry/Cancel question.
    // Cancel shows the engine's error and releases everything taken. False
    // when refused or given up.
    bool acquire();

    // REQUIRES: acquired(). Posts every invoice unposted at this moment, in
    // APInvoiceID order, and answers how many; `progress` is told after each.
    // The account check is made again on what is posted. Any error rolls the
    // run back and is rethrown: no invoice of the run stays posted. Everything
    // held is released at the end, whatever happens.
    int postAll(const Progress& progress = {});
};

}  // namespace vorlix::payables
