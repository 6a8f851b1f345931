// Locks between sessions as PostgreSQL session advisory locks: never waiting,
// held across transactions and released by the server when a session ends,
// however it ends. A key is (tableId * 4 + kind, row). Memory tables belong to
// one connection, so their locks always succeed without asking the server.
#pragma once

#include "PgLink.h"

#include "../Connection.h"

#include <utility>
#include <vector>

namespace vorlix::engine::postgres {

class PgAdvisoryLocks {
public:
    explicit PgAdvisoryLocks(PgLink& link) : link_(link) {}

    // False when another session holds a conflicting lock. Throws EngineError on server errors.
    bool tryLock(const LockKey& key, LockMode mode);
    // Queues the request to go with the next statement; a refusal is `refusal` thrown by that call.
    void tryLockWithNext(const LockKey& key, LockMode mode, const EngineError& refusal);
    // Releases one hold of a lock taken by tryLock. Inside a transaction that an
    // error aborted the server refuses every statement, so the release waits for
    // releasePending(), which the connection calls after the rollback.
    void unlock(const LockKey& key, LockMode mode);
    void releasePending();

private:
    bool call(const char* function, const LockKey& key);
    static QString callSql(const char* function);
    static QVariantList arguments(const LockKey& key);

    PgLink& link_;
    std::vector<std::pair<LockKey, LockMode>> pending_;
};

}  // namespace vorlix::engine::postgres
