// The memory table an import reads its file into. It is dropped at the start of
// every import; while another import of the same kind runs, the drop fails and
// the second import is refused.
#pragma once

#include <QString>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

// Drops `table` when it exists. When an import that is running holds it,
// throws std::runtime_error with `runningMessage` + CR + "Multiple instances are
// not allowed"; other engine errors travel on.
void dropImportStaging(engine::Database& db, const QString& table, const QString& runningMessage);

}  // namespace vorlix::ledger
