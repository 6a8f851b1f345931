// Writes the unposted journal vouchers of a subledger posting run: each voucher
// takes its id and number from "JVCtl.DAT" through JVNumberAllocator and is
// inserted into "JV.DAT" at once (the numbering reads it), its lines into
// "JVDet.DAT" in multi-row inserts, with statements prepared once for the whole
// run. The caller holds "JVCtl.DAT" open exclusively and runs the writes,
// flush() included, inside its transaction (covering JV, JVDet and JVCtl).
#pragma once

#include "ledger/vouchers/posting/JVNumberAllocator.h"
#include "ledger/vouchers/posting/LedgerWriter.h"

#include <QVariantList>
#include <map>
#include <memory>
#include <vector>

namespace vorlix::ledger {

// A voucher line with the sequence number it is stored under.
struct NumberedVoucherLine {
    int seq = 0;
    VoucherLine line;
};

class UnpostedVoucherWriter {
  public:
    // REQUIRES: jvCtl open exclusively for as long as the writer is used.
    UnpostedVoucherWriter(engine::Database& db, engine::Table& jvCtl);

    // The sum of the lines' positive amounts: a voucher's JVAmount.
    static engine::Currency debitTotal(const std::vector<NumberedVoucherLine>& lines);

    // Numbers the voucher in `header.period` (its jvid and jvNumber are not
    // read), then writes the header unposted and not recurring, with
    // JVAmount := debitTotal(lines) and the text cut to its 60 characters,
    // and the lines (a line's text cut to 30; lines may be held until flush()).
    // Answers the numbers taken. Engine errors reach the caller, whose
    // transaction then undoes the change.
    JVNumbers write(const Voucher& header, const std::vector<NumberedVoucherLine>& lines);

    // Writes the lines still held. REQUIRES: called before the commit.
    void flush();

  private:
    void writeLines(int rows);

    engine::Database& db_;
    JVNumberAllocator numbers_;
    engine::Query jv_;
    std::vector<QVariantList> lines_;  // rows not yet written, in JVDet's column order
    std::map<int, std::unique_ptr<engine::Query>> lineInserts_;  // by row count
};

}  // namespace vorlix::ledger
