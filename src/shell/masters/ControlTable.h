// Numbers from a control table ("ItemCtl.DAT", "ARInvCtl.DAT", ...): its one row
// of counters is read and advanced under an exclusive open, so that two
// workstations never receive the same number. Every numbering of the program
// takes its counters through here.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace vorlix::engine {
class Database;
class Table;
}  // namespace vorlix::engine

namespace vorlix::shell {

struct ControlTableAccess {
    QString table;                       // "ItemCtl.DAT"
    int attempts = 1;                    // silent tries of the exclusive open before the user is asked
    std::chrono::milliseconds pause{1};  // between two tries
    QString busyMessage;                 // the Retry/Cancel question once every try failed
};

// Opens access.table exclusively, trying access.attempts times access.pause
// apart; when every try fails asks access.busyMessage with Retry/Cancel, and
// Retry counts the tries again. With the table held, creates its row with every
// counter 0 when the table is empty, runs `take` on the row (in edit), posts
// and flushes it, and closes the table. `take` may post the row itself, inside
// a transaction of its own that also writes what the numbers were taken for.
// Returns false when the user chose Cancel: nothing was taken. An error of
// `take` or of the post leaves the row as it was and reaches the caller.
bool takeFromControlTable(engine::Database& db, const ControlTableAccess& access,
                          const std::function<void(engine::Table& row)>& take);

// The id and number of a new document.
struct DocumentNumber {
    qint64 id = 0;
    QString number;
};

// A document's id from `idField` and its number from `numberField` (see
// takeNumber, first number 1), each advanced by one under
// takeFromControlTable. Id 0 is not accepted: a pass that yields it (counters
// still empty) is repeated, so the first document of such a row gets id 1 and
// number 2. nullopt when the user chose Cancel.
std::optional<DocumentNumber> takeDocumentNumber(engine::Database& db, const ControlTableAccess& access,
                                                 const QString& idField, const QString& numberField);

// A document number: the counter's value, restarted at `first` when below it or
// above 10,000,000; the counter moves to the number + 1.
qint64 takeNumber(engine::Table& row, const QString& field, qint64 first);

// An internal id: the counter's value, `start` when the counter is 0; the
// counter moves to the id + 1.
qint64 takeId(engine::Table& row, const QString& field, qint64 start);

}  // namespace vorlix::shell
