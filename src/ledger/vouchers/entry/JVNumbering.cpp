#include "ledger/vouchers/entry/JVNumbering.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Session.h"
#include "engine/Table.h"

#include <QDeadlineTimer>
#include <QThread>

namespace vorlix::ledger {

int usableJVNumber(qint64 nextJVNumber) {
    return (nextJVNumber <= 1000 || nextJVNumber > 10'000'000) ? 1001 : int(nextJVNumber);
}

namespace {

constexpr int kPollMs = 5;

// Another workstation holds the table only while it takes its own numbers, so
// the open is tried again for as long as a record lock is waited for.
void openWaiting(engine::Table& ctl) {
    const auto& settings = ctl.database().session().settings();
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
    const bool empty = ctl.isEmpty();
    JVNumbers numbers;
    if (!empty) {
        ctl.first();
        numbers.jvid = ctl.fieldByName("NextJVID").asInteger();
    }
    numbers.jvNumber = usableJVNumber(empty ? 0 : ctl.fieldByName("NextJVNumber").asInteger());
    if (empty) {
        ctl.appendRecord({numbers.jvid + 1, numbers.jvNumber + 1});
        return numbers;
    }
    // Held exclusively, the row read is the row written: one statement moves the
    // counters on, without a record lock's round trips. It goes to a server with
    // the table's release; closing here (not in the destructor) lets its error through.
    engine::Query move(db);
    move.setSql("UPDATE JVCtl SET NextJVID = :NextJVID, NextJVNumber = :NextJVNumber");
    move.setParam("NextJVID", numbers.jvid + 1);
    move.setParam("NextJVNumber", numbers.jvNumber + 1);
    move.execSqlWithNext();
    ctl.close();
    return numbers;
}

}  // namespace vorlix::ledger
