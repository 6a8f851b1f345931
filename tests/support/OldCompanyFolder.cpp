// Writes the old table files with the SQLite C API directly: the engine only
// reads them.
#include "OldCompanyFolder.h"

#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <algorithm>
#include <stdexcept>

namespace vorlix::test {

namespace {

// A step that succeeds returns SQLITE_ROW or SQLITE_DONE instead of SQLITE_OK, so all three pass.
// The message is that of the connection's latest failure, so call this before using the connection
// for anything else.
void check(sqlite3* db, int rc, const QString& what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error((what + ": " + QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
}

// Parameter numbers start at 1. An empty variant becomes SQL NULL, but in Qt 6 a variant holding a
// null QString is not null itself, so it is stored as empty text.
void bind(sqlite3_stmt* st, int i, const QVariant& v) {
    if (v.isNull()) {
        sqlite3_bind_null(st, i);
        return;
    }
    switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
            sqlite3_bind_int64(st, i, v.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(st, i, v.toDouble());
            break;
        case QMetaType::QDate:
            // The UTF-8 buffer is a temporary that dies at the end of this statement.
            // SQLITE_TRANSIENT makes SQLite take its own copy, which the later step reads.
            sqlite3_bind_text(st, i, v.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                              SQLITE_TRANSIENT);
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            // The length is passed because a blob may contain zero bytes, where a length of -1
            // would not work as it does for text.
            sqlite3_bind_blob(st, i, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_text(st, i, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
}

}  // namespace

// For example, String field A of size 10 and Smallint field B, with A as key, give "A String(10),
// B Smallint, PRIMARY KEY (A)". Dropping A leaves "B Smallint" and no key.
QString columnsOf(const engine::TableDef& def, const QStringList& dropped, const QString& extra) {
    QStringList columns;
    for (const engine::FieldDef& f : def.fields) {
        if (dropped.contains(f.name, Qt::CaseInsensitive))
            continue;
        QString type = engine::fieldTypeName(f.type);
        if (f.type == engine::FieldType::String)
            type += QString("(%1)").arg(f.size);
        columns << f.name + ' ' + type;
    }
    if (!extra.isEmpty())
        columns << extra;
    const engine::IndexDef* key = def.primaryIndex();
    // One dropped field is enough to leave out the whole key, since SQLite refuses a key that
    // names a missing column. The key clause is added last because table constraints must follow
    // the columns.
    const bool keyKept = key && std::none_of(key->fields.begin(), key->fields.end(), [&](const QString& f) {
                             return dropped.contains(f, Qt::CaseInsensitive);
                         });
    if (keyKept)
        columns << "PRIMARY KEY (" + key->fields.join(", ") + ')';
    return columns.join(", ");
}

OldCompanyFolder::OldCompanyFolder() {
    // QTemporaryDir reports a failure only through isValid(), so it is checked before a path is
    // built from it.
    if (!folder_.isValid())
        throw std::runtime_error("no temporary folder for an old company");
}

OldCompanyFolder& OldCompanyFolder::table(const QString& file, const QString& columns,
                                          const std::vector<QVariantMap>& rows) {
    // The lambda refers to the caller's rows without copying them, which holds because the other
    // overload calls it only before returning. With no rows the table is still created, empty.
    return table(file, columns, qint64(rows.size()), [&rows](qint64 i) { return rows[size_t(i)]; });
}

OldCompanyFolder& OldCompanyFolder::table(const QString& file, const QString& columns, qint64 count,
                                          const std::function<QVariantMap(qint64 i)>& row) {
    const QString path = QDir(folder_.path()).filePath(file);
    // Writing the same file again replaces it; otherwise CREATE TABLE would fail on the table
    // already there.
    QFile::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // Closes the connection on every way out, including a throw from check(). It must be declared
    // before the insert statement, so that the statement is finalised first: sqlite3_close refuses
    // a connection with open statements.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(db, sqlite3_close);
    const QString table = engine::normaliseTableName(file);
    check(db,
          sqlite3_exec(db, ("CREATE TABLE \"" + table + "\" (" + columns + ")").toUtf8().constData(), nullptr,
                       nullptr, nullptr),
          file);
    // One transaction for all rows spares a commit per row. If a row fails, closing the connection
    // rolls back the rows, but the table created before stays.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    QStringList lastNames;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> insert(nullptr, sqlite3_finalize);
    for (qint64 r = 0; r < count; ++r) {
        const QVariantMap values = row(r);
        // A QVariantMap is sorted by key, so names and values come in the same order: {b: 1, a: 2}
        // names a, b and binds 2, 1.
        if (!insert || values.keys() != lastNames) {  // one statement while the named columns stay the same
            lastNames = values.keys();
            QStringList names, marks;
            for (const QString& name : lastNames) {
                names << '"' + name + '"';
                marks << "?";
            }
            // A row that names no column needs this form, because SQLite does not accept an empty
            // column list.
            const QString sql = names.isEmpty() ? "INSERT INTO \"" + table + "\" DEFAULT VALUES"
                                                : "INSERT INTO \"" + table + "\" (" + names.join(", ") +
                                                      ") VALUES (" + marks.join(", ") + ")";
            sqlite3_stmt* st = nullptr;
            check(db, sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr), file);
            insert.reset(st);
        }
        int i = 0;
        for (const QVariant& value : values)
            bind(insert.get(), ++i, value);
        const int rc = sqlite3_step(insert.get());
        // The statement must be reset before it can be bound again. After a failed step the reset
        // keeps the error, so the check below still reports the right message.
        sqlite3_reset(insert.get());
        check(db, rc, file);
    }
    insert.reset();
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return *this;
}

OldCompanyFolder::Holder::Holder(const QString& path) {
    sqlite3_open(path.toUtf8().constData(), &db_);
    // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first read or
    // write.
    check(db_, sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), path);
}

OldCompanyFolder::Holder::~Holder() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}

std::unique_ptr<OldCompanyFolder::Holder> OldCompanyFolder::hold(const QString& file) const {
    return std::make_unique<Holder>(QDir(folder_.path()).filePath(file));
}

}  // namespace vorlix::test
