// Takes a posted voucher's amounts back out of the ledger: its history rows are
// deleted (or, when they were purged, cancelled by reversing rows) and its lines
// are taken back out of the "GLActual.DAT" buckets, its auto-reversal included.
// Voucher unposting and the subledgers' document unposting share it. It runs in
// the caller's transaction (covering GLHist and GLActual) under the caller's
// GLActual lock, and leaves the voucher's own row alone.
#pragma once
#include <QtGlobal>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

struct Voucher;

// `v` is the voucher as read from "JV.DAT"; its lines are read from "JVDet.DAT".
// Throws EngineError; the caller's transaction then rolls everything back.
void reverseVoucherInLedger(engine::Database& db, const Voucher& v);

}  // namespace vorlix::ledger
