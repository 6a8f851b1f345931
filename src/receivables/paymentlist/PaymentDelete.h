// Deleting an unposted AR payment: its lines and its header together.
#pragma once

#include <QtGlobal>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

// Deletes payment `id` and its lines in one transaction. A payment posted
// meanwhile (or gone) is left as it is and an engine error is thrown.
void deleteUnpostedPayment(engine::Database& db, qint64 id);

}  // namespace vorlix::receivables
