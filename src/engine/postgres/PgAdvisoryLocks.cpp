#include "PgAdvisoryLocks.h"

namespace vorlix::engine::postgres {

bool PgAdvisoryLocks::call(const char* function, const LockKey& key)
{
    const qint32 space = key.tableId * 4 + int(key.kind);
    const qint32 row = static_cast<qint32>(key.row);
    const PgResult r = link_.query(QStringLiteral("SELECT %1($1::integer, $2::integer)").arg(function), {space, row});
    return PQgetvalue(r.get(), 0, 0)[0] == 't';
}

bool PgAdvisoryLocks::tryLock(const LockKey& key, LockMode mode)
{
    if (key.tableId < 0)
        return true;
    return call(mode == LockMode::Shared ? "pg_try_advisory_lock_shared" : "pg_try_advisory_lock", key);
}

void PgAdvisoryLocks::unlock(const LockKey& key, LockMode mode)
{
    if (key.tableId < 0)
        return;
    if (link_.transactionFailed()) {
        pending_.emplace_back(key, mode);
        return;
    }
    try {
        call(mode == LockMode::Shared ? "pg_advisory_unlock_shared" : "pg_advisory_unlock", key);
    } catch (const EngineError&) {
        // A statement queued before the release failed. Inside a transaction it
        // aborted the transaction, which refused the release: that waits for the
        // rollback. Outside one the release ran after it.
        if (link_.transactionFailed())
            pending_.emplace_back(key, mode);
        throw;
    }
}

void PgAdvisoryLocks::releasePending()
{
    auto pending = std::move(pending_);
    pending_.clear();
    for (const auto& [key, mode] : pending)
        unlock(key, mode);
}

}  // namespace vorlix::engine::postgres
