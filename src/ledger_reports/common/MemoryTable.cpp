/*
 * Quotes and drops work tables: the plain drop checks that the table exists and passes engine
 * errors on, while the quiet one swallows them.
 */
#include "ledger_reports/common/MemoryTable.h"

#include "engine/Database.h"

namespace vorlix::ledger_reports {

QString sqlName(const QString& name) {
    return '"' + name + '"';
}

void dropMemoryTable(engine::Database& db, const QString& name) {
    if (db.tableExists(name))
        db.dropTable(name);
}

void dropMemoryTableQuietly(engine::Database& db, const QString& name) noexcept {
    try {
        dropMemoryTable(db, name);
    } catch (...) {
    }
}

}  // namespace vorlix::ledger_reports
