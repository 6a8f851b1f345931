// Each old table file is opened read-only and read inside one read transaction,
// so that its rows cannot change under the copy; a file that another program
// holds locked is TableInUse, one that is absent or not a table of the expected
// layout is reported as missing (nullptr).
#include "OldTableFiles.h"

#include "../EngineError.h"
#include "SqliteValues.h"

#include <sqlite3.h>

#include <QDir>
#include <QRegularExpression>

namespace vorlix::engine::sqlite {

namespace {

// sqlite3_close_v2 accepts null, and with a statement still open it puts off the closing until
// that statement is finalized.
struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// An SQL identifier in double quotes, with quotes inside it doubled: a"b becomes "a""b".
QString quoted(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// Extended result codes keep the primary code in their low byte: 517 (SQLITE_BUSY_SNAPSHOT) masks
// to 5, SQLITE_BUSY.
bool isBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// "String(30)" gives String of size 30; nullopt for a type the old layouts never had.
std::optional<FieldDef> fieldFromDeclaration(const QString& name, const QString& declared) {
    static const QRegularExpression form(R"(^\s*(\w+)\s*(?:\(\s*(\d+)\s*\))?\s*$)");
    const auto m = form.match(declared);
    if (!m.hasMatch())
        return std::nullopt;
    const auto type = fieldTypeFromName(m.captured(1));
    if (!type)
        return std::nullopt;
    // Without a size in brackets the second capture is empty, and toInt() makes it 0.
    return FieldDef{name, *type, m.captured(2).toInt()};
}

// Owns the connection and the row statement while the table is read. openTable hands it both with
// the read transaction already begun, and the destructor ends that transaction.
class OldTableFile : public OldTable {
  public:
    OldTableFile(TableDef def, DbHandle db, StmtHandle rows)
        : OldTable(std::move(def)), db_(std::move(db)), rows_(std::move(rows)) {}
    ~OldTableFile() override {
        // The statement goes first, so that no read is pending when COMMIT ends the transaction.
        // The members then close the connection.
        rows_.reset();
        sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
    }

    // Moves to the next row; it must have answered true before value() is called. A lock met in
    // mid-read throws TableInUse, any other failure TableDamaged, so false means only that the
    // rows are at an end.
    bool next() override {
        const int rc = sqlite3_step(rows_.get());
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        if (isBusy(rc))
            throw EngineError(TableInUse, QString("Table %1 is in use").arg(name()));
        throw EngineError(TableDamaged, QString::fromUtf8(sqlite3_errmsg(db_.get())));
    }

    QVariant value(int field) const override {
        // The field number serves as the column number too, because openTable selects the columns
        // in the order of the fields.
        return readValue(rows_.get(), field, fields().at(field).type);
    }

  private:
    DbHandle db_;
    StmtHandle rows_;
};

}  // namespace

QStringList OldTableFiles::tableFiles() const {
    return QDir(folder_).entryList({"*.DAT"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

std::unique_ptr<OldTable> OldTableFiles::openTable(const QString& fileName) {
    // The old program's file names compare without regard to letter case.
    QString found;
    // The loop runs on after a match: where names differ only in letter case, the last one listed
    // is taken.
    for (const QString& file : tableFiles())
        if (file.compare(fileName, Qt::CaseInsensitive) == 0)
            found = file;
    if (found.isEmpty())
        return nullptr;
    const QString path = QDir(folder_).filePath(found);

    sqlite3* raw = nullptr;
    const int openRc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands back a connection even when opening fails, so it gets its owner before
    // the code is looked at.
    DbHandle db(raw);
    if (openRc != SQLITE_OK)
        return nullptr;

    const QString table = normaliseTableName(found);
    // A plain BEGIN takes no lock; the first read does. A file locked by another program therefore
    // shows up in the calls below, which is why each of them is tested with isBusy.
    sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db.get(), ("PRAGMA table_info(" + quoted(table) + ")").toUtf8().constData(),
                                -1, &st, nullptr);
    StmtHandle info(st);
    if (isBusy(rc))
        throw EngineError(TableInUse, QString("Table %1 is in use").arg(fileName));
    if (rc != SQLITE_OK)
        return nullptr;

    TableDef def;
    def.name = table;
    std::vector<std::pair<int, QString>> keyFields;  // position in the primary key, name
    // Each row describes one column: 1 is its name, 2 its declared type, 5 its place in the
    // primary key, counted from 1, or 0 outside the key.
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        const QString declared = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
        const auto field = fieldFromDeclaration(name, declared);
        // One column of unknown type rejects the whole file, so no table is ever read with a
        // column left out.
        if (!field)
            return nullptr;
        def.fields.push_back(*field);
        if (const int keyPosition = sqlite3_column_int(st, 5); keyPosition > 0)
            keyFields.emplace_back(keyPosition, quoted(name));
    }
    if (isBusy(rc))
        throw EngineError(TableInUse, QString("Table %1 is in use").arg(fileName));
    // table_info answers no rows, not an error, for a table that does not exist; the empty field
    // list catches that.
    if (rc != SQLITE_DONE || def.fields.empty())
        return nullptr;

    // Columns arrive in table order, which need not be key order. With PRIMARY KEY (B, A) the
    // pairs (2, A) and (1, B) sort to B, A, and the rows are read in that order.
    std::sort(keyFields.begin(), keyFields.end());
    QStringList order;
    for (const auto& key : keyFields)
        order << key.second;
    QStringList columns;
    for (const FieldDef& f : def.fields)
        columns << quoted(f.name);
    const QString select = "SELECT " + columns.join(", ") + " FROM " + quoted(table) + " ORDER BY " +
                           (order.isEmpty() ? QString("rowid") : order.join(", "));
    rc = sqlite3_prepare_v2(db.get(), select.toUtf8().constData(), -1, &st, nullptr);
    StmtHandle rows(st);
    if (isBusy(rc))
        throw EngineError(TableInUse, QString("Table %1 is in use").arg(fileName));
    if (rc != SQLITE_OK)
        return nullptr;
    return std::make_unique<OldTableFile>(std::move(def), std::move(db), std::move(rows));
}

}  // namespace vorlix::engine::sqlite
