// Reversing a posted voucher in the ledger: see LedgerReversal.h.
#include "ledger/vouchers/posting/LedgerReversal.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "ledger/vouchers/posting/LedgerWriter.h"

#include <vector>

namespace vorlix::ledger {

namespace {

// Undoes the ledger effect of one posted voucher, working from its stored lines. The lines are
// read first through a read-only range on the voucher id; then the history is deleted or offset,
// and finally the buckets are reduced through one LedgerWriter. Nothing reaches the buckets until
// the closing write().
std::vector<VoucherLine> voucherLines(engine::Database& db, qint64 jvid) {
    engine::Table tblJVDet(db, "JVDet.DAT");
    tblJVDet.readOnly = true;
    tblJVDet.open();
    tblJVDet.setRange({jvid}, {jvid});
    std::vector<VoucherLine> lines;
    for (tblJVDet.first(); !tblJVDet.eof(); tblJVDet.next())
        lines.push_back(VoucherLine::read(tblJVDet));
    return lines;
}

}  // namespace

void reverseVoucherInLedger(engine::Database& db, const Voucher& v) {
    const std::vector<VoucherLine> lines = voucherLines(db, v.jvid);
    const FiscalPeriod reversal = nextPeriod(v.period);
    LedgerWriter ledger(db);

    engine::Query deleteHistory(db);
    deleteHistory.sql = {"DELETE FROM GLHist", "WHERE JVID = :JVID"};
    deleteHistory.setParam("JVID", v.jvid);
    if (deleteHistory.execSql() == 0) {
        // The history was purged: cancel it with reversing rows instead.
        for (const VoucherLine& line : lines) {
            // These rows carry a Null JVID, so a later delete by JVID does not match them.
            ledger.appendHistory(v, line, v.period, v.transType, -line.amount, v.description, QVariant());
            if (v.autoReverse)
                ledger.appendHistory(v, line, reversal, "JVR", line.amount, v.description, QVariant());
        }
    }
    for (const VoucherLine& line : lines) {
        // For a line of 100.00 in period 3 with auto-reversal, period 3 gets -100.00 and the
        // period after it +100.00.
        ledger.addToBucket(line, v.period, -line.amount);
        if (v.autoReverse)
            ledger.addToBucket(line, reversal, line.amount);
    }
    ledger.write();
}

}  // namespace vorlix::ledger
