// Identifiers of new chart rows: the largest identifier in use plus 1 (1 for an
// empty list), never the lowest free one, so that an identifier once deleted is
// not given to a new account while old documents may still name it.
#pragma once

#include "ledger/accounts/ChartList.h"

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

// Reads the list's largest identifier now. Throws EngineError on a database error.
qint64 nextAccountId(engine::Database& db, const ChartList& list);

}  // namespace vorlix::ledger
