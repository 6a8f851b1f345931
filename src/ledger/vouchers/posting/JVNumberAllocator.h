// Voucher ids and numbers for the runs that write many vouchers at once
// (subledger postings, the recurring copy): "JVCtl.DAT" is held open
// exclusively for the whole run and AllocateJVNumber() advances it once per
// voucher inside the run's transaction, skipping numbers already used in the
// voucher's period (numbers typed by hand in the voucher window).
#pragma once

#include "engine/Query.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/entry/JVNumbering.h"

namespace vorlix::engine {
class Table;
}

namespace vorlix::ledger {

// Opens `jvCtl` ("JVCtl.DAT") exclusively. While another workstation holds it
// the user is asked "Unable to open JV Control table exclusively." with
// Retry/Cancel; Cancel throws the engine's open error and leaves it closed.
void openJVControlExclusively(engine::Table& jvCtl);

class JVNumberAllocator {
  public:
    // REQUIRES: jvCtl open exclusively, and kept open while the allocator is used.
    JVNumberAllocator(engine::Database& db, engine::Table& jvCtl);

    // JVID := NextJVID (advanced by 1); JVNumber := NextJVNumber, restarted at
    // 1001 when out of 1001..10,000,000, then moved past every number used in
    // `period`; NextJVNumber := JVNumber + 1. Posts the control row (created with
    // zero counters in an empty table). Engine errors reach the caller, whose
    // transaction then undoes the change.
    JVNumbers AllocateJVNumber(const FiscalPeriod& period);

    // Whether a voucher of `period` already carries `number`.
    bool numberUsed(const FiscalPeriod& period, int number);

  private:
    engine::Table& ctl_;
    engine::Query used_;
};

}  // namespace vorlix::ledger
