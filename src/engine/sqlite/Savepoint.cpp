/*
 * Drives a named SQLite savepoint through the given runner, from its opening to its release or
 * undoing.
 */
#include "Savepoint.h"

#include "SqliteDdl.h"

namespace vorlix::engine::sqlite {

Savepoint::Savepoint(Runner run, QString name) : run_(std::move(run)), name_(quoteName(name)) {
    run_(QStringLiteral("SAVEPOINT %1").arg(name_));
}

Savepoint::~Savepoint() {
    if (!open_)
        return;
    try {
        run_(QStringLiteral("ROLLBACK TO %1").arg(name_));
        run_(QStringLiteral("RELEASE %1").arg(name_));
    } catch (...) {
        // Unwinding already carries the error that matters.
    }
}

void Savepoint::release() {
    run_(QStringLiteral("RELEASE %1").arg(name_));
    // Cleared only after RELEASE has succeeded, so when it throws the destructor still rolls back.
    open_ = false;
}

}  // namespace vorlix::engine::sqlite
