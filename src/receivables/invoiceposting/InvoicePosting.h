// Posting of AR invoices: every invoice printed and not yet posted is marked
// posted with its exchange rate frozen, adds what is still owed to its
// customer's balance, writes an unposted voucher (Source "AR", TransType
// "Inv"), records the cost price of its stocked lines, writes their sales into
// "IHist.DAT" and lowers "IBalance.DAT"; a point-of-sale amount becomes a
// posted AR payment applied to the invoice with its own voucher ("Pmt").
// One transaction over the eleven tables written, with "JVCtl.DAT" and
// "ARPmtCtl.DAT" held exclusively and "ARInv.DAT", "CBalance.DAT" and
// "IBalance.DAT" locked for the run.
//
//   InvoicePosting posting(db);
//   if (!posting.acquire()) return;           // the user gave up; nothing held
//   posting.postAll(progress);                // throws after rolling back
#pragma once

#include "ledger/vouchers/posting/PostingRun.h"

namespace vorlix::engine {
class Database;
class Table;
}  // namespace vorlix::engine

namespace vorlix::receivables {

class InvoicePosting : public ledger::PostingRun {
  public:
    explicit InvoicePosting(engine::Database& db) : PostingRun(db) {}

    // Takes, in this order and each with its Retry/Cancel question: "JVCtl.DAT"
    // exclusively, the locks of "ARInv.DAT", "CBalance.DAT" and "IBalance.DAT",
    // "ARPmtCtl.DAT" exclusively. Cancel shows the engine's error, releases
    // everything taken and answers false.
    bool acquire();

    // REQUIRES: acquired(). Posts every invoice postable at this moment and
    // answers how many; `progress` is told after each. Before anything is
    // written the run is refused (std::runtime_error naming the invoice) by an
    // invoice of a year before the company's fiscal year, an account of its
    // vouchers that is missing, or a voucher whose lines do not sum to 0. Any
    // error rolls the run back and is rethrown. Everything held is released at
    // the end, whatever happens.
    int postAll(const Progress& progress = {});
};

}  // namespace vorlix::receivables
