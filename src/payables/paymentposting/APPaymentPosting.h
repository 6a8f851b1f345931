// Posting of AP payments: every postable payment (not posted, and numbered
// when it is a cheque) is marked posted, its lines are applied to the invoices
// they pay, the vendor's balance is lowered by the payment and the discount it
// took, and an unposted voucher (Source "AP", TransType "Chq") is written for
// the ledger. A void cheque number is only marked posted. One transaction,
// with "JVCtl.DAT" held exclusively and "APCheq.DAT" then "VBalance.DAT"
// locked for the run.
//
//   APPaymentPosting posting(db);
//   if (!posting.acquire()) return;           // the user gave up; nothing held
//   posting.postAll(progress);                // throws after rolling back
#pragma once

#include "ledger/vouchers/posting/PostingRun.h"

#include <memory>

namespace vorlix::engine {
class Database;
class Table;
}  // namespace vorlix::engine

namespace vorlix::payables {

class APPaymentPosting : public ledger::PostingRun {
  public:
    explicit APPaymentPosting(engine::Database& db);
    ~APPaymentPosting() override;

    // Payments that posting would take now.
    static int postableCount(engine::Database& db);

    // Opens "JVCtl.DAT" exclusively, then locks "APCheq.DAT" and "VBalance.DAT",
    // each with its Retry/Cancel question, and reads the payments postable now
    // with what posting them writes. Cancel shows the engine's error, releases
    // everything taken and answers false. So does a voucher line whose account
    // is empty (the bank's, or the currency's AP, discount or gain/loss
    // account): the message names the bank or currency and nothing is written.
    bool acquire();
    bool acquired() const override { return run_ != nullptr; }

    // REQUIRES: acquired(). Posts the payments read by acquire(), in id order,
    // and answers how many; `progress` is told after each. Any error rolls the
    // run back and is rethrown. Everything held is released at the end,
    // whatever happens.
    int postAll(const Progress& progress = {});

    void release() override;

  private:
    struct Run;
    std::unique_ptr<Run> run_;
};

}  // namespace vorlix::payables
