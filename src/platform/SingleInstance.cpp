#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace vorlix::platform {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
    // Only a dead owner makes the lock stale, never its age: the program may run for days.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::acquire() { return lock_.isLocked() || lock_.tryLock(0); }

QString SingleInstance::defaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + "/vorlix-contable-{9B3E6C1A-52D4-4F0E-A7C8-3D61F2B90E45}.lock";
}

}  // namespace vorlix::platform
