// Writes the unposted journal vouchers of a subledger posting run: each voucher
// takes its id and number from "JVCtl.DAT" through JVNumberAllocator and is
// inserted into "JV.DAT" and "JVDet.DAT" with statements prepared once for the
// whole run. The caller holds "JVCtl.DAT" open exclusively and runs the writes
// inside its transaction (covering JV, JVDet and JVCtl).
#pragma once

#include "ledger/vouchers/JVNumberAllocator.h"
#include "ledger/vouchers/LedgerWriter.h"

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
    // and the lines (a line's text cut to 30). Answers the numbers taken.
    // Engine errors reach the caller, whose transaction then undoes the change.
    JVNumbers write(const Voucher& header, const std::vector<NumberedVoucherLine>& lines);

private:
    JVNumberAllocator numbers_;
    engine::Query jv_, jvDet_;
};

}  // namespace vorlix::ledger
