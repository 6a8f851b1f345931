// RAII transaction: rolls back unless committed.
#include "Transaction.h"

#include "Database.h"

namespace vorlix::engine {

Transaction::Transaction(Database& db, const QStringList& tables) : db_(db) {
    db_.startTransaction(tables);
    active_ = true;
}

Transaction::~Transaction() {
    if (!active_)
        return;
    try {
        db_.rollback();
    } catch (...) {
        // A destructor must not throw; the backend ends the transaction when the connection closes.
    }
}

void Transaction::commit(bool flush) {
    if (!active_)
        throw EngineError(InvalidState, "No transaction is active");
    db_.commit(flush);
    active_ = false;
}

void Transaction::rollback() {
    if (!active_)
        return;
    active_ = false;
    db_.rollback();
}

}  // namespace vorlix::engine
