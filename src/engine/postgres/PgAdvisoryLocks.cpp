#include "PgAdvisoryLocks.h"

namespace vorlix::engine::postgres {

QString PgAdvisoryLocks::callSql(const char* function)
{
    return QStringLiteral("SELECT %1($1::integer, $2::integer)").arg(QLatin1String(function));
}

QVariantList PgAdvisoryLocks::arguments(const LockKey& key)
{
    return {qint32(key.tableId * 4 + int(key.kind)), static_cast<qint32>(key.row)};
}

bool PgAdvisoryLocks::call(const char* function, const LockKey& key)
{
    const PgResult r = link_.query(callSql(function), arguments(key));
    return PQgetvalue(r.get(), 0, 0)[0] == 't';
}

namespace {

const char* tryFunction(LockMode mode)
{
    return mode == LockMode::Shared ? "pg_try_advisory_lock_shared" : "pg_try_advisory_lock";
}

}  // namespace

bool PgAdvisoryLocks::tryLock(const LockKey& key, LockMode mode)
{
    if (key.tableId < 0)
        return true;
    return call(tryFunction(mode), key);
}

void PgAdvisoryLocks::tryLockWithNext(const LockKey& key, LockMode mode, const EngineError& refusal)
{
    if (key.tableId >= 0)
        link_.queueCheck(callSql(tryFunction(mode)), arguments(key), refusal);
}

void PgAdvisoryLocks::unlock(const LockKey& key, LockMode mode)
{
    if (key.tableId < 0)
        return;
    if (link_.transactionFailed()) {
        pending_.emplace_back(key, mode);
        return;
    }
    const char* function = mode == LockMode::Shared ? "pg_advisory_unlock_shared" : "pg_advisory_unlock";
    // Nobody waits on a release: it is sent at once and its answer read later.
    if (link_.sendUnanswered(callSql(function), arguments(key)))
        return;
    try {
        call(function, key);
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
