// Numbers of a new journal voucher from "JVCtl.DAT": the next JVID and the next
// voucher number, taken under an exclusive open of the control table so that two
// workstations never receive the same pair.
#pragma once

#include <QtGlobal>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

struct JVNumbers {
    qint64 jvid = 0;
    int jvNumber = 0;
};

// Opens "JVCtl.DAT" exclusively, waiting while another workstation holds it for
// as long as a record lock is waited for (retry count x wait); after that the
// engine's TableInUse error reaches the caller and nothing is taken. Creates
// its row with zero counters when the table is empty, hands out NextJVID and NextJVNumber (restarted at
// 1001 when at most 1000 or above 10,000,000) and writes the incremented row.
JVNumbers takeNextJVNumbers(engine::Database& db);

// The voucher number the counter value stands for: 1001 when out of 1001..10,000,000.
int usableJVNumber(qint64 nextJVNumber);

}  // namespace vorlix::ledger
