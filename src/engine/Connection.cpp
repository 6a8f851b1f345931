// Shared parts of the backend interface.
#include "Connection.h"

namespace vorlix::engine {

// Asked for every statement prepared, an insert per row included: a plain scan, no pattern.
bool mayChangeSchema(const QString& sql) {
    // Leading white space is skipped, so "  create table X" is tested from position 2. An empty or
    // blank text leaves `at` at the end, where no word matches.
    qsizetype at = 0;
    while (at < sql.size() && sql[at].isSpace())
        ++at;
    for (const QLatin1String word : {QLatin1String("CREATE"), QLatin1String("DROP"),
                                         QLatin1String("ALTER")}) {
        // The word must end here: "DROP TABLE X" matches, while "DROPPED" or "create_x" go on with
        // a letter or underscore and do not.
        const qsizetype end = at + word.size();
        if (QStringView(sql).sliced(at).startsWith(word, Qt::CaseInsensitive) &&
            (end == sql.size() || !(sql[end].isLetterOrNumber() || sql[end] == u'_')))
            return true;
    }
    return false;
}

void Statement::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        bind(i, values[i]);
}

// The caller provides room in `out` for as many values as `which` has entries; they are written in
// the order of `which`.
void Statement::columns(const std::vector<int>& which, QVariant* out) const {
    for (const int i : which)
        *out++ = column(i);
}

// This default saves no round trip: the statement runs at once with a single step, so its error
// comes from this call and not from a later one.
void Statement::runWithNext(bool) {
    try {
        step();
    } catch (...) {
        // Reset on failure too, or the statement would keep its run open and could not be bound
        // again.
        reset();
        throw;
    }
    reset();
}

std::shared_ptr<const RowsAhead> Statement::runAhead() {
    auto ahead = std::make_shared<RowsAhead>();
    try {
        while (step()) {
            QVariantList row;
            for (int i = 0; i < columnCount(); ++i)
                row << column(i);
            ahead->rows.push_back(std::move(row));
        }
    } catch (...) {
        reset();
        throw;
    }
    reset();
    // Set only once every row has been read; after an error the caller gets the exception and no
    // half-filled answer.
    ahead->arrived = true;
    return ahead;
}

// The default asks at once, so the refusal is thrown here and not by the next statement.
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

std::optional<qint64> Connection::ownRowId(const QString&) {
    return std::nullopt;
}

}  // namespace vorlix::engine
