// Refcounted in-process lock bookkeeping in front of the backend's locks.
#include "LockRegistry.h"

namespace vorlix::engine {

// An owner's own holds never count, so the sole holder of a shared lock may also take the
// exclusive one. Another owner's exclusive hold blocks both modes, its shared hold only an
// exclusive request.
bool LockRegistry::conflicts(const Entry& entry, LockMode mode, const void* owner) {
    for (const auto& [other, holding] : entry.owners) {
        if (other == owner)
            continue;
        if (holding.exclusive > 0)
            return true;
        if (mode == LockMode::Exclusive && holding.shared > 0)
            return true;
    }
    return false;
}

bool LockRegistry::take(const LockKey& key, LockMode mode, const void* owner, const std::function<bool()>& backend) {
    // Creates the entry when the key is new. Each failing path below must erase it again if it has
    // no owners, or held() would report a lock nobody has.
    Entry& entry = entries_[tupleOf(key)];
    const bool exclusive = mode == LockMode::Exclusive;
    // Counted per mode: the first exclusive hold asks the backend even when shared holds exist.
    const bool firstOfMode = exclusive ? entry.exclusiveTotal == 0 : entry.sharedTotal == 0;
    bool refused = conflicts(entry, mode, owner);
    try {
        // A conflict inside the registry is settled first, without asking the backend.
        refused = refused || (firstOfMode && reachesBackend(key) && !backend());
    } catch (...) {
        if (entry.owners.empty())
            entries_.erase(tupleOf(key));
        throw;
    }
    if (refused) {
        if (entry.owners.empty())
            entries_.erase(tupleOf(key));
        return false;
    }
    Holding& holding = entry.owners[owner];
    (exclusive ? holding.exclusive : holding.shared)++;
    (exclusive ? entry.exclusiveTotal : entry.sharedTotal)++;
    return true;
}

bool LockRegistry::acquire(const LockKey& key, LockMode mode, const void* owner) {
    return take(key, mode, owner, [&] { return connection_.tryLock(key, mode); });
}

void LockRegistry::acquireWithNext(const LockKey& key, LockMode mode, const void* owner, const EngineError& refusal) {
    const bool taken = take(key, mode, owner, [&] {
        connection_.tryLockWithNext(key, mode, refusal);
        return true;
    });
    // The callback never returns false, so a false result means a conflict with another owner in
    // this registry.
    if (!taken)
        throw refusal;
}

// Releasing a lock the owner does not hold in this mode does nothing, so the totals cannot fall
// below zero.
void LockRegistry::release(const LockKey& key, LockMode mode, const void* owner) {
    const auto it = entries_.find(tupleOf(key));
    if (it == entries_.end())
        return;
    Entry& entry = it->second;
    const auto holder = entry.owners.find(owner);
    if (holder == entry.owners.end())
        return;
    const bool exclusive = mode == LockMode::Exclusive;
    int& mine = exclusive ? holder->second.exclusive : holder->second.shared;
    if (mine == 0)
        return;
    --mine;
    int& total = exclusive ? entry.exclusiveTotal : entry.sharedTotal;
    // With two shared holds the total goes from 2 to 1 and the backend lock stays; the next
    // release reaches 0 and unlocks it.
    const bool last = --total == 0;
    if (holder->second.shared == 0 && holder->second.exclusive == 0)
        entry.owners.erase(holder);
    // Erasing ends the life of `entry` and `total`; only `last` may be used afterwards.
    if (entry.owners.empty())
        entries_.erase(it);
    // Last: the backend may throw an error of a statement sent with the release.
    if (last && reachesBackend(key))
        connection_.unlock(key, mode);
}

bool LockRegistry::held(const LockKey& key) const {
    return entries_.contains(tupleOf(key));
}

}  // namespace vorlix::engine
