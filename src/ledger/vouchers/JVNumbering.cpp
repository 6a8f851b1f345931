/*
 * Hands out the next voucher ID and voucher number from a control table. The table is opened
 * exclusively, so reading both counters and storing their successors cannot interleave with
 * another workstation doing the same.
 */
#include "ledger/vouchers/JVNumbering.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Session.h"
#include "engine/Table.h"

#include <QDeadlineTimer>
#include <QThread>

namespace vorlix::ledger {

// Numbers run from 1001 to 10,000,000. After 10,000,000 is issued the stored value is 10,000,001,
// so the next call starts again at 1001.
int usableJVNumber(qint64 nextJVNumber) {
    return (nextJVNumber <= 1000 || nextJVNumber > 10'000'000) ? 1001 : int(nextJVNumber);
}

namespace {

constexpr int kPollMs = 5;

// Another workstation holds the table only while it takes its own numbers, so
// the open is tried again for as long as a record lock is waited for.
void openWaiting(engine::Table& ctl) {
    const auto& settings = ctl.database().session().settings();
    // Retry count times wait gives the limit: 10 retries of 100 ms allow 1000 ms. It is checked
    // only after a failed open, so at least one attempt is made.
    const QDeadlineTimer deadline(qint64(settings.lockRetryCount) * settings.lockWaitMs);
    for (;;) {
        try {
            ctl.open();
            return;
        } catch (const engine::EngineError& e) {
            if (e.code() != engine::TableInUse || deadline.hasExpired())
                throw;
        }
        QThread::msleep(kPollMs);
    }
}

}  // namespace

JVNumbers takeNextJVNumbers(engine::Database& db) {
    engine::Table ctl(db, "JVCtl.DAT");
    ctl.exclusive = true;
    openWaiting(ctl);
    // An empty table gets its first row here: the caller receives ID 0 and number 1001, and 1 and
    // 1002 are stored.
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
