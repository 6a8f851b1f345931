// The locks held by the cursors of one Database. Cursors of the same Database
// conflict with each other exactly as sessions do; the backend lock for a key and
// mode is taken by the first holder and released by the last one. Memory tables
// (negative table ids) are private to the process and never reach the backend.
#pragma once

#include "../Connection.h"

#include <functional>
#include <map>
#include <tuple>

namespace vorlix::engine {

class LockRegistry {
  public:
    explicit LockRegistry(Connection& connection) : connection_(connection) {}

    // False when another owner of this Database, or another session, holds a
    // conflicting lock. Every successful acquire needs one release.
    bool acquire(const LockKey& key, LockMode mode, const void* owner);
    // The same, with the backend asked together with the next statement
    // (Connection::tryLockWithNext); a refusal throws `refusal`.
    void acquireWithNext(const LockKey& key, LockMode mode, const void* owner, const EngineError& refusal);
    void release(const LockKey& key, LockMode mode, const void* owner);
    // True when any owner holds any lock on the key.
    bool held(const LockKey& key) const;

  private:
    struct Holding {
        int shared = 0;
        int exclusive = 0;
    };
    struct Entry {
        std::map<const void*, Holding> owners;
        int sharedTotal = 0;
        int exclusiveTotal = 0;
    };
    using KeyTuple = std::tuple<int, int, qint64>;
    static KeyTuple tupleOf(const LockKey& k) { return {k.tableId, int(k.kind), k.row}; }
    static bool conflicts(const Entry& entry, LockMode mode, const void* owner);
    // Takes the lock when no owner conflicts and `backend` (asked for the first
    // hold of the mode) agrees.
    bool take(const LockKey& key, LockMode mode, const void* owner, const std::function<bool()>& backend);
    bool reachesBackend(const LockKey& key) const { return key.tableId >= 0; }

    Connection& connection_;
    std::map<KeyTuple, Entry> entries_;
};

}  // namespace vorlix::engine
