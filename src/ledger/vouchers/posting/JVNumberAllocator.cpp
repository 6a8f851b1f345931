// Voucher numbers for posting runs: see JVNumberAllocator.h.
#include "ledger/vouchers/posting/JVNumberAllocator.h"

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "ledger/vouchers/posting/TableLockHold.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

// Hands out voucher ids and numbers from the counters in the first row of the control table. The
// caller opens that table here, then asks the allocator for one pair per voucher; both use the
// same table object, which the allocator only references. A number is checked against the vouchers
// already in the period before the counters move on.
void openJVControlExclusively(engine::Table& jvCtl) {
    openExclusively(jvCtl, _("Unable to open JV Control table exclusively."));
}

JVNumberAllocator::JVNumberAllocator(engine::Database& db, engine::Table& jvCtl) : ctl_(jvCtl), used_(db) {
    used_.sql = {"SELECT JVID FROM JV",
                 "WHERE GLYear = :GLYear AND GLPeriod = :GLPeriod AND JVNumber = :JVNumber"};
}

bool JVNumberAllocator::numberUsed(const FiscalPeriod& period, int number) {
    // The query object is reused for each number, so the previous result is closed before new
    // parameters are set.
    used_.close();
    used_.setParam("GLYear", period.year);
    used_.setParam("GLPeriod", period.period);
    used_.setParam("JVNumber", number);
    used_.open();
    return !used_.isEmpty();
}

JVNumbers JVNumberAllocator::AllocateJVNumber(const FiscalPeriod& period) {
    if (ctl_.isEmpty()) {
        ctl_.append();
        ctl_.fieldByName("NextJVID").setValue(0);
        ctl_.fieldByName("NextJVNumber").setValue(0);
    } else {
        ctl_.first();
        ctl_.edit();
    }
    try {
        JVNumbers numbers;
        numbers.jvid = ctl_.fieldByName("NextJVID").asInteger();
        numbers.jvNumber = usableJVNumber(ctl_.fieldByName("NextJVNumber").asInteger());
        // With 1005 stored and 1005 and 1006 taken in this period, the voucher gets 1007 and 1008
        // is stored.
        while (numberUsed(period, numbers.jvNumber))
            ++numbers.jvNumber;
        ctl_.fieldByName("NextJVID").setValue(numbers.jvid + 1);
        ctl_.fieldByName("NextJVNumber").setValue(numbers.jvNumber + 1);
        ctl_.post();
        return numbers;
    } catch (...) {
        // Drops the pending append or edit, so the control table is not left in edit state.
        ctl_.cancel();
        throw;
    }
}

}  // namespace vorlix::ledger
