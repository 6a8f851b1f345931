// Shared parts of the backend interface.
#include "Connection.h"

#include <QRegularExpression>

namespace vorlix::engine {

bool mayChangeSchema(const QString& sql) {
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|DROP|ALTER)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}

void Statement::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        bind(i, values[i]);
}

void Statement::runWithNext() {
    try {
        step();
    } catch (...) {
        reset();
        throw;
    }
    reset();
}

void Connection::tryLockWithNext(const LockKey& key, LockMode mode, const EngineError& refusal) {
    if (!tryLock(key, mode))
        throw refusal;
}

QString Connection::returningRowId(const QString& quotedRowIdColumn) const {
    return " RETURNING " + quotedRowIdColumn;
}

qint64 Connection::insertedRowId() const {
    throw EngineError(InvalidState, "This backend reports new row ids through RETURNING");
}

}  // namespace vorlix::engine
