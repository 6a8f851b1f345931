// One running program per user: a lock file held for the life of the process.
// A second start finds it held and ends without a word. The kernel-visible
// process id in the file lets a crashed instance's lock count as stale.
#pragma once

#include <QLockFile>
#include <QString>

namespace vorlix::platform {

class SingleInstance {
public:
    // `lockPath`: the lock file; defaultLockPath() in the program.
    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    // True when this object now holds the lock (and keeps it until destroyed);
    // false when another instance holds it.
    bool acquire();

    // A per-user lock file in the runtime (or temporary) folder.
    static QString defaultLockPath();

private:
    QLockFile lock_;
};

}  // namespace vorlix::platform
