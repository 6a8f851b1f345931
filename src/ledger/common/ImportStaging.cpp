/*
 * Uses a table's exclusive lock as the sign that an import is running. The constructor takes the
 * lock and `finish` gives it up; `read` needs only the column definitions and never touches the
 * table.
 */
#include "ledger/common/ImportStaging.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/TextImport.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::ledger {
namespace {

void dropStaging(engine::Database& db, const QString& table, const QString& runningMessage) {
    if (!db.tableExists(table))
        return;
    try {
        db.dropTable(table);
    } catch (const engine::EngineError& e) {
        // Only a table in use means another import is running; other failures keep their own
        // error.
        if (e.code() != engine::TableInUse)
            throw;
        throw std::runtime_error((runningMessage + "\r" + _("Multiple instances are not allowed")).toStdString());
    }
}

}  // namespace

ImportStaging::ImportStaging(engine::Database& db, engine::TableDef def, QString runningMessage)
    : db_(db), def_(std::move(def)), running_(std::move(runningMessage)), table_(db, def_.name) {
    dropStaging(db_, def_.name, running_);
    db_.createTable(def_);
    // Must be set before the open, which takes the lock.
    table_.exclusive = true;
    table_.open();
}

engine::DelimitedLines ImportStaging::read(const QString& path,
                                           const std::function<void(int percent)>& progress) const {
    return engine::DelimitedLines(path, ',', def_.fields, progress);
}

void ImportStaging::finish() {
    // The table is closed first, because its own exclusive hold would make the drop fail.
    table_.close();
    dropStaging(db_, def_.name, running_);
}

}  // namespace vorlix::ledger
