// A whole-table lock held for the length of a posting run. Opening takes the
// lock; when another workstation holds it the user is asked Retry/Cancel with
// the caller's message until the lock is held or the user gives up, in which
// case the engine's lock error is thrown. The destructor unlocks and closes.
#pragma once
#include "engine/Table.h"
#include <QString>

namespace vorlix::ledger {

// Opens `table` exclusively (a control table held for a whole run). While
// another workstation holds it the user is asked `refusedMessage` with
// Retry/Cancel; Cancel throws the engine's open error and leaves it closed.
void openExclusively(engine::Table& table, const QString& refusedMessage);

class TableLockHold {
public:
    TableLockHold(engine::Database& db, const QString& tableName, const QString& refusedMessage);
    ~TableLockHold();
    TableLockHold(const TableLockHold&) = delete;
    TableLockHold& operator=(const TableLockHold&) = delete;

    engine::Table& table() { return table_; }

private:
    engine::Table table_;
};

}  // namespace vorlix::ledger
