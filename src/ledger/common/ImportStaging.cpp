#include "ledger/common/ImportStaging.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::ledger {

void dropImportStaging(engine::Database& db, const QString& table, const QString& runningMessage) {
    if (!db.tableExists(table))
        return;
    try {
        db.dropTable(table);
    } catch (const engine::EngineError& e) {
        if (e.code() != engine::TableInUse)
            throw;
        throw std::runtime_error((runningMessage + "\r" + _("Multiple instances are not allowed")).toStdString());
    }
}

}  // namespace vorlix::ledger
