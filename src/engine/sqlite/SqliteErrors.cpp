/*
 * Turns the latest failure on a SQLite connection into an EngineError that names the table, index
 * or field where it can. sqliteError() cuts SQLite's message after its first ": " and sorts
 * constraint failures by extended code, passing the cut text to keyViolation() or requiredField();
 * the remaining failures are sorted by primary code. The message belongs to the connection, so it
 * must be read before another SQLite call replaces it.
 */
#include "SqliteErrors.h"

#include "SchemaCache.h"
#include "SqliteDdl.h"
#include "platform/Gettext.h"

#include <sqlite3.h>
#include <QRegularExpression>

namespace vorlix::engine::sqlite {

namespace {

QString indexLabel(const IndexDef& index) {
    return index.primary ? QStringLiteral("primary index") : QStringLiteral("index %1").arg(index.name);
}

// SQLite names either the index ("index 'GLAccnt_AccountName1__unique'") or the
// columns of a unique column index ("GLAccnt.GLAccount"); find which index it is.
EngineError keyViolation(const QString& detail, SchemaCache* schema) {
    static const QRegularExpression namedIndex(QStringLiteral("^index '(.+)'$"));
    QString table;
    QString label;
    if (const auto m = namedIndex.match(detail); m.hasMatch()) {
        // For "GLAccnt_AccountName1__unique" the 8-character suffix is chopped, the schema finds
        // GLAccnt from the uncut name, and mid(8) skips the table and its underscore, leaving
        // AccountName1. When the table is not found, the whole physical name serves as the label.
        QString physical = m.captured(1);
        if (physical.endsWith(QLatin1String(kUniqueSuffix)))
            physical.chop(int(qstrlen(kUniqueSuffix)));
        table = schema ? schema->tableOfIndex(m.captured(1)) : QString();
        const QString indexName = table.isEmpty() ? physical : physical.mid(table.size() + 1);
        label = indexName == QLatin1String(kPrimaryIndexName) ? QStringLiteral("primary index")
                                                              : QStringLiteral("index %1").arg(indexName);
    } else {
        QStringList fields;
        for (const QString& column : detail.split(QStringLiteral(", "))) {
            // "T.A, T.B" gives table T and fields A and B. The columns of one index share a table,
            // so overwriting it on each pass loses nothing.
            table = column.section(u'.', 0, 0);
            fields << column.section(u'.', 1);
        }
        label = QStringLiteral("key (%1)").arg(fields.join(QStringLiteral(", ")));
        // The message does not say which schema the table is in, so main is tried first and the
        // in-memory one second.
        const TableDef* def = schema ? schema->find(QStringLiteral("main"), table) : nullptr;
        if (!def && schema)
            def = schema->find(QLatin1String(kMemorySchema), table);
        // Field order counts: a violation on A, B does not match an index on B, A. Without a match
        // the label stays "key (A, B)".
        for (const IndexDef& index : def ? def->indexes : std::vector<IndexDef>{})
            if ((index.primary || index.unique) &&
                index.fields.join(u',').compare(fields.join(u','), Qt::CaseInsensitive) == 0)
                label = indexLabel(index);
    }
    return EngineError(KeyViolation,
                       QStringLiteral("Key violation: table %1 already has a row with this value of its %2")
                           .arg(table, label));
}

EngineError requiredField(const QString& detail) {
    return EngineError(RequiredField, _("Field '%1' of table %2 must have a value")
                                          .arg(detail.section(u'.', 1), detail.section(u'.', 0, 0)));
}

}  // namespace

EngineError sqliteError(sqlite3* db, int rc, const QString& sql, SchemaCache* schema) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    // Zero means the connection recorded no error; the caller's rc then decides.
    const int extended = sqlite3_extended_errcode(db) ? sqlite3_extended_errcode(db) : rc;
    const QString detail = message.section(QStringLiteral(": "), 1);
    // These failures share the primary code SQLITE_CONSTRAINT, so only the extended code tells
    // them apart. A constraint not listed here, such as CHECK, ends as SqlError below.
    switch (extended) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return keyViolation(detail, schema);
        case SQLITE_CONSTRAINT_NOTNULL:
            return requiredField(detail);
        case SQLITE_CONSTRAINT_COMMITHOOK:  // the only commit hook refuses when company.lck is lost
            return EngineError(LockFileLost,
                               QStringLiteral("The company's lock file was deleted or replaced while the company "
                                              "was open: nothing more is saved. Close the company and open it "
                                              "again."));
        default:
            break;
    }
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR.
    switch (extended & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return EngineError(TableDamaged,
                               QStringLiteral("The company database is damaged: %1").arg(message));
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return EngineError(TableInUse, QStringLiteral("Table in use by another user: %1").arg(message));
        case SQLITE_IOERR:
        case SQLITE_FULL:
            return EngineError(IoError, QStringLiteral("Disk error: %1").arg(message));
        default:
            return EngineError(SqlError, QStringLiteral("%1\n%2").arg(message, sql));
    }
}

void throwSqliteError(sqlite3* db, int rc, const QString& sql, SchemaCache* schema) {
    throw sqliteError(db, rc, sql, schema);
}

}  // namespace vorlix::engine::sqlite
