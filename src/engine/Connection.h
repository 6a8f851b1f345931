// The backend interface below the engine: one connection to one company
// database (a SQLite file or a PostgreSQL database) plus the process's memory
// database. Internal to the engine; code above it uses Database, Table and Query.
//
// SQL given to prepare() is already in the backend's dialect (see sql/Translator.h)
// and uses "?" placeholders, bound 0-based; the PostgreSQL backend rewrites them
// to $n outside literals. Values bound and read are QVariant: null, qint64,
// double, bool, QString, QDate, QByteArray or Currency; each backend stores them
// in its own column types and reads them back as those types.
#pragma once

#include "EngineError.h"
#include "TableDef.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlix::engine {

// Told the part of a company copy done (done of total, in the backend's own
// units); answers false to stop the copy.
using CopyProgress = std::function<bool(qint64 done, qint64 total)>;

enum class Backend { SQLite, PostgreSQL };

// The rows of a statement run ahead of their need (Statement::runAhead).
struct RowsAhead {
    bool arrived = false;  // answered; a statement never sent (dropped with its transaction) never is
    std::vector<QVariantList> rows;
};

// A prepared statement. Cursor shape: bind, then step() until it returns false;
// column() reads the current row and stays valid until the next step() or reset().
class Statement {
public:
    virtual ~Statement() = default;
    virtual void bind(int index, const QVariant& value) = 0;
    virtual void bindAll(const QVariantList& values);
    // Runs the statement on the first call; true while a row is available. Throws EngineError.
    virtual bool step() = 0;
    // Runs a statement whose result nobody reads together with the next one the
    // connection sends, where that saves a round trip (else at once). Its error
    // is thrown by the call that sends it; rowsAffected() is not known. The
    // statement is left ready to be bound and run again.
    // `together`: outside a transaction it stands or falls with the statements
    // queued right after it that run together too, and the server answers
    // them at once (else each is answered, and fails, on its own).
    virtual void runWithNext(bool together = false);
    // As runWithNext(true), for a statement whose rows are wanted later: they
    // are in the answer once it has arrived (at once where nothing is saved).
    virtual std::shared_ptr<const RowsAhead> runAhead();
    virtual int columnCount() const = 0;
    virtual QString columnName(int i) const = 0;
    // The column's type as declared in the table when the result column is a plain
    // column reference, else nullopt.
    virtual std::optional<FieldDef> columnDef(int i) const = 0;
    // The type the backend declares for an untraced column without reading a
    // row (a computed column of an empty result); nullopt when it has none.
    virtual std::optional<FieldType> declaredType(int i) const { return std::nullopt; }
    virtual QVariant column(int i) const = 0;
    // The current row's columns `which`, into `out` (one value each): a page
    // reads every column of every row through here.
    virtual void columns(const std::vector<int>& which, QVariant* out) const;
    // Ends the current run (releasing backend read locks) so it can be bound and run again.
    virtual void reset() = 0;
    virtual qint64 rowsAffected() const = 0;
};

// The kind of lock and the object it guards. Record locks also hold the table's
// TableLock key shared, so a table lock is refused while records are being edited.
enum class LockKind { Open = 0, TableLock = 1, Record = 2 };
struct LockKey {
    int tableId = 0;  // the table's id in the catalogue (stable across sessions)
    LockKind kind = LockKind::Open;
    qint64 row = 0;  // the row id for record locks, 0 otherwise
    bool operator==(const LockKey&) const = default;
};
enum class LockMode { Shared, Exclusive };

// True for SQL that may create, drop or alter a table.
bool mayChangeSchema(const QString& sql);

class Connection {
public:
    virtual ~Connection() = default;
    virtual Backend backend() const = 0;

    // Prepared statements are cached by text; the returned pointer stays owned by
    // the connection and valid until the connection closes. The statement is reset.
    virtual Statement& prepare(const QString& sql) = 0;
    // A statement owned by the caller (for cursors that must not share the cache).
    virtual std::unique_ptr<Statement> prepareOwned(const QString& sql) = 0;
    // Runs one statement without parameters and without a result.
    virtual void exec(const QString& sql) = 0;

    virtual void begin() = 0;
    virtual void commit(bool flush) = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // Schema. createTable writes the DDL for every field and index and records the
    // definition in the catalogue in the same step. Names compare case-insensitively.
    virtual void createTable(const TableDef& def) = 0;
    virtual void dropTable(const QString& name) = 0;
    virtual QStringList tableNames() = 0;  // catalogue tables, in the spelling they were created with
    virtual std::optional<TableDef> tableDef(const QString& name) = 0;
    // Changes whenever tableDef() may answer differently for a table it knew
    // (a table made, dropped or altered here, a rollback, the catalogue read again).
    virtual quint64 schemaGeneration() const = 0;
    virtual int tableId(const QString& name) = 0;  // stable id for locks; throws TableNotFound
    // The quoted physical name of a table ("GLAccnt" or a memory table "\Memory\X").
    virtual QString physicalName(const QString& name) const = 0;
    // The column that identifies a row for cursors: the AutoInc field or the hidden "_rid".
    virtual QString rowIdColumn(const TableDef& def) const = 0;

    // SQL spelling for statements the engine builds itself.
    // SQLite "GLAccount"; PostgreSQL "glaccount" (its catalogue folds names to lower case).
    virtual QString quoteIdentifier(const QString& name) const = 0;
    // " COLLATE ..." making a String comparison or order case-insensitive (accents folded by case too).
    virtual QString collateNoCase() const = 0;
    // An ORDER BY term: ascending puts Nulls first, descending puts them last, on both backends.
    virtual QString orderTerm(const QString& quotedColumn, bool descending, bool caseInsensitive) const = 0;
    // The end of an INSERT of one row that makes its run yield the new row id as
    // its only row: " RETURNING <column>", or empty on a backend that answers
    // insertedRowId() instead.
    virtual QString returningRowId(const QString& quotedRowIdColumn) const;
    // The row id given by this connection's last INSERT, on a backend whose
    // returningRowId() is empty; InvalidState elsewhere.
    virtual qint64 insertedRowId() const;
    // A row id for a new row of `table` that the connection gives itself, so
    // that the insert needs no answer and may go with the next statement: for
    // a server's memory tables, which this session alone writes. nullopt where
    // the database gives the row ids.
    virtual std::optional<qint64> ownRowId(const QString& table);

    // Locks between sessions (processes, workstations). Never wait; false when refused.
    virtual bool tryLock(const LockKey& key, LockMode mode) = 0;
    // Asks for the lock together with the next statement sent, where that saves
    // a round trip (else at once); a refusal is then `refusal` thrown by the call
    // that sends it, and the caller releases the lock as after any error. For a
    // table's open, whose next statement is its first read.
    virtual void tryLockWithNext(const LockKey& key, LockMode mode, const EngineError& refusal);
    virtual void unlock(const LockKey& key, LockMode mode) = 0;

    // Maintenance.
    virtual bool verifyTable(const QString& name) = 0;  // integrity check; false when damaged
    virtual void repairTable(const QString& name) = 0;  // rebuild indexes, drop what cannot be read
    virtual void optimiseTable(const QString& name) = 0;  // reindex and reclaim space
    // Consistent copy of the whole company database into targetFolder/company.DAT
    // (local) or a dump file (server), taken while others keep working. The
    // progress, when given, hears of each step and may stop the copy
    // (EngineError Cancelled, nothing left behind).
    virtual void copyTo(const QString& targetFolder, const CopyProgress& progress) = 0;
};

}  // namespace vorlix::engine
