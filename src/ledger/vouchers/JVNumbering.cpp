#include "ledger/vouchers/JVNumbering.h"

#include "engine/Table.h"

namespace vorlix::ledger {

int usableJVNumber(qint64 nextJVNumber) {
    return (nextJVNumber <= 1000 || nextJVNumber > 10'000'000) ? 1001 : int(nextJVNumber);
}

JVNumbers takeNextJVNumbers(engine::Database& db) {
    engine::Table ctl(db, "JVCtl.DAT");
    ctl.exclusive = true;
    ctl.open();
    if (ctl.isEmpty()) {
        ctl.append();
        ctl.fieldByName("NextJVID").setValue(0);
        ctl.fieldByName("NextJVNumber").setValue(0);
    } else {
        ctl.first();
        ctl.edit();
    }
    JVNumbers numbers;
    numbers.jvid = ctl.fieldByName("NextJVID").asInteger();
    numbers.jvNumber = usableJVNumber(ctl.fieldByName("NextJVNumber").asInteger());
    ctl.fieldByName("NextJVID").setValue(numbers.jvid + 1);
    ctl.fieldByName("NextJVNumber").setValue(numbers.jvNumber + 1);
    ctl.post();
    ctl.flushBuffers();
    return numbers;
}

}  // namespace vorlix::ledger
