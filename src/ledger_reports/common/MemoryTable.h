// The memory work tables of a statement run. They are dropped through the
// engine, which refuses (TableInUse) while a cursor, such as an open
// preview's, still holds the table.
#pragma once

#include <QString>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

// `name` ("\Memory\...") as the program's SQL writes it.
QString sqlName(const QString& name);

void dropMemoryTable(engine::Database& db, const QString& name);

// After a preview: a table still held stays until the next run drops it.
void dropMemoryTableQuietly(engine::Database& db, const QString& name) noexcept;

}  // namespace vorlix::ledger_reports
