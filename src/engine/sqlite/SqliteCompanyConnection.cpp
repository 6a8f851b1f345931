#include "SqliteCompanyConnection.h"

#include "../sql/Translator.h"
#include "ExactSum.h"
#include "OfdLockFile.h"
#include "Savepoint.h"
#include "SchemaCache.h"
#include "SqliteConnection.h"
#include "SqliteDdl.h"
#include "SqliteErrors.h"
#include "SqliteMaintenance.h"
#include "SqliteStatement.h"
#include "UnicodeFunctions.h"

#include <sqlite3.h>
#include <QDir>
#include <QFileInfo>

namespace vorlix::engine {

std::unique_ptr<Connection> openSqliteCompany(const QString& folder) {
    return std::make_unique<sqlite::SqliteCompanyConnection>(folder);
}

}  // namespace vorlix::engine

namespace vorlix::engine::sqlite {

namespace {

constexpr int kBusyTimeoutMs = 10000;  // writers of other processes wait their turn rather than fail

off_t lockOffset(const LockKey& key) {
    constexpr qint64 rowMask = (qint64(1) << 40) - 1;
    return off_t(((qint64(key.tableId) * 4 + int(key.kind)) << 40) | (key.row & rowMask));
}

bool isMemory(const QString& name) {
    return sql::isMemoryTableName(name);
}

}  // namespace

void SqliteCompanyConnection::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqliteCompanyConnection::SqliteCompanyConnection(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        throw EngineError(ConnectionFailed,
                          QStringLiteral("The company folder %1 does not exist").arg(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("company.DAT"));
    // SQLite counts every allocation under a global mutex for memory figures
    // nothing here reads. Only before the library starts (a refused no-op after).
    static const int noMemoryFigures = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(noMemoryFigures);
    // A statement that may change several rows (an insert of many rows, an
    // update) keeps the pages it changes for its own rollback; past 64 KiB SQLite
    // would write them to a temporary file, a write call per page for every such
    // statement of an import. They hold no more than the statement's own pages.
    static const int statementJournalsInMemory = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1);
    Q_UNUSED(statementJournalsInMemory);
    sqlite3* db = nullptr;
    // A connection serves one session on one thread: SQLite's own mutex around
    // every call (each column read of each row) guards nothing here.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(db);
    if (rc != SQLITE_OK)
        throw EngineError(
            ConnectionFailed,
            QStringLiteral("Cannot open %1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(db))));
    // SQLite opens a file it may not write read-only without a word; every save would fail later.
    if (sqlite3_db_readonly(db, "main") == 1)
        throw EngineError(ReadOnlyCompany, QStringLiteral("The company database %1 is read-only").arg(path));
    schema_ = std::make_unique<SchemaCache>(db);
    configure();
    locks_ = std::make_unique<OfdLockFile>(QDir(folder).filePath(QStringLiteral("company.lck")));
    // Every commit, explicit or of a single statement, is refused once the lock
    // file is lost: the locks that guard it no longer reach other workstations.
    sqlite3_commit_hook(
        handle(), [](void* locks) { return static_cast<OfdLockFile*>(locks)->stillInPlace() ? 0 : 1; },
        locks_.get());
}

SqliteCompanyConnection::~SqliteCompanyConnection() = default;

void SqliteCompanyConnection::configure() {
    sqlite3_extended_result_codes(handle(), 1);
    sqlite3_busy_timeout(handle(), kBusyTimeoutMs);
    if (const int rc = registerUnicodeFunctions(handle()); rc != SQLITE_OK)
        throwSqliteError(handle(), rc, QString(), nullptr);
    if (const int rc = registerExactSum(handle()); rc != SQLITE_OK)
        throwSqliteError(handle(), rc, QString(), nullptr);
    // The first statement reads the file header: "not a database" surfaces here as TableDamaged.
    run(QStringLiteral("PRAGMA journal_mode=DELETE"));  // never WAL: it fails on network shares
    run(QStringLiteral("PRAGMA synchronous=FULL"));
    // A posting or import writes many pages in one transaction; a larger page cache
    // keeps them in memory until the commit instead of spilling them half-way.
    run(QStringLiteral("PRAGMA cache_size=-65536"));
    // LIKE matches letter case exactly, as on the server; callers fold with UPPER() when they mean to.
    run(QStringLiteral("PRAGMA case_sensitive_like=ON"));
    run(QStringLiteral("ATTACH DATABASE ':memory:' AS %1").arg(kMemorySchema));
    run(QStringLiteral("CREATE TABLE IF NOT EXISTS main.%1 (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "name TEXT NOT NULL UNIQUE COLLATE NOCASE, definition TEXT NOT NULL)")
            .arg(kCatalogTable));
    reorderNoCaseIndexes();
}

// A file whose case-insensitive indexes were built under an older order of the
// collation is re-sorted once, in one transaction: another workstation opening
// it meanwhile waits and finds it done. A damaged file is left as it is for its
// repair, which builds the indexes of a damaged table anew.
void SqliteCompanyConnection::reorderNoCaseIndexes() {
    const auto orderVersion = [this] {
        auto version = prepareOwned(QStringLiteral("PRAGMA main.user_version"));
        return version->step() ? version->column(0).toInt() : 0;
    };
    if (orderVersion() >= kNoCaseOrderVersion)
        return;
    try {
        run(QStringLiteral("BEGIN IMMEDIATE"));
        if (orderVersion() < kNoCaseOrderVersion) {
            run(QStringLiteral("REINDEX %1").arg(kNoCaseCollation));
            run(QStringLiteral("PRAGMA main.user_version = %1").arg(kNoCaseOrderVersion));
        }
        run(QStringLiteral("COMMIT"));
    } catch (const EngineError& e) {
        rollback();
        if (e.code() != TableDamaged)
            throw;
    }
}

Statement& SqliteCompanyConnection::prepare(const QString& sql) {
    if (mayChangeSchema(sql))
        schema_->invalidate();
    auto& slot = statements_[sql];
    if (!slot)
        slot = std::make_unique<SqliteStatement>(handle(), sql, schema_.get());
    slot->reset();
    slot->clearBindings();
    return *slot;
}

std::unique_ptr<Statement> SqliteCompanyConnection::prepareOwned(const QString& sql) {
    if (mayChangeSchema(sql))
        schema_->invalidate();
    return std::make_unique<SqliteStatement>(handle(), sql, schema_.get());
}

void SqliteCompanyConnection::run(const QString& sql) {
    SqliteStatement statement(handle(), sql, schema_.get());
    while (statement.step()) {
    }
}

void SqliteCompanyConnection::exec(const QString& sql) {
    run(sql);
    schema_->invalidate();  // the statement may have changed the schema
}

void SqliteCompanyConnection::begin() {
    locks_->checkInPlace();
    // IMMEDIATE takes the write lock now, so two writers queue up at the start
    // instead of deadlocking when both try to upgrade a read lock.
    run(QStringLiteral("BEGIN IMMEDIATE"));
}

void SqliteCompanyConnection::commit(bool) {
    run(QStringLiteral("COMMIT"));  // synchronous=FULL already flushes every commit
}

void SqliteCompanyConnection::rollback() {
    if (inTransaction())
        run(QStringLiteral("ROLLBACK"));
    schema_->invalidate();  // tables made or dropped in the transaction are undone with it
}

bool SqliteCompanyConnection::inTransaction() const {
    return sqlite3_get_autocommit(handle()) == 0;
}

void SqliteCompanyConnection::createTable(const TableDef& def) {
    const QString name = normaliseTableName(def.name);
    const bool memory = isMemory(name);
    TableDef stored = def;
    stored.name = memory ? sql::stripMemoryPrefix(name) : name;
    const QStringList statements = createTableStatements(
        stored, memory ? QString::fromLatin1(kMemorySchema) : QStringLiteral("main"), stored.name);
    Savepoint savepoint([this](const QString& sql) { run(sql); }, QStringLiteral("create_table"));
    for (const QString& statement : statements)
        run(statement);
    if (!memory) {
        Statement& insert = prepare(
            QStringLiteral("INSERT INTO main.%1 (name, definition) VALUES (?, ?)").arg(kCatalogTable));
        insert.bindAll({stored.name, stored.toJson()});
        insert.step();
    }
    savepoint.release();
    schema_->invalidate();
}

void SqliteCompanyConnection::dropTable(const QString& name) {
    const QString normalised = normaliseTableName(name);
    if (isMemory(normalised)) {
        const QString bare = sql::stripMemoryPrefix(normalised);
        if (!schema_->memoryTable(bare))
            throw EngineError(TableNotFound, QStringLiteral("Table %1 does not exist").arg(name));
        run(QStringLiteral("DROP TABLE %1.%2").arg(kMemorySchema, quoteName(bare)));
    } else {
        schema_->invalidate();  // another connection may have dropped it since it was cached
        const SchemaCache::CatalogEntry* entry = schema_->catalogEntry(normalised);
        if (!entry)
            throw EngineError(TableNotFound, QStringLiteral("Table %1 does not exist").arg(name));
        const int id = entry->id;
        Savepoint savepoint([this](const QString& sql) { run(sql); }, QStringLiteral("drop_table"));
        run(QStringLiteral("DROP TABLE main.%1").arg(quoteName(entry->def.name)));
        Statement& remove = prepare(QStringLiteral("DELETE FROM main.%1 WHERE id = ?").arg(kCatalogTable));
        remove.bind(0, id);
        remove.step();
        savepoint.release();
    }
    schema_->invalidate();
}

QStringList SqliteCompanyConnection::tableNames() {
    Statement& q =
        prepare(QStringLiteral("SELECT name FROM main.%1 ORDER BY name COLLATE NOCASE").arg(kCatalogTable));
    QStringList names;
    while (q.step())
        names << q.column(0).toString();
    return names;
}

std::optional<TableDef> SqliteCompanyConnection::tableDef(const QString& name) {
    const QString normalised = normaliseTableName(name);
    if (isMemory(normalised)) {
        const TableDef* def = schema_->memoryTable(sql::stripMemoryPrefix(normalised));
        return def ? std::optional(*def) : std::nullopt;
    }
    const SchemaCache::CatalogEntry* entry = schema_->catalogEntry(normalised);
    return entry ? std::optional(entry->def) : std::nullopt;
}

quint64 SqliteCompanyConnection::schemaGeneration() const {
    return schema_->generation();
}

int SqliteCompanyConnection::tableId(const QString& name) {
    const QString normalised = normaliseTableName(name);
    if (isMemory(normalised)) {
        const QString bare = sql::stripMemoryPrefix(normalised);
        if (!schema_->memoryTable(bare))
            throw EngineError(TableNotFound, QStringLiteral("Table %1 does not exist").arg(name));
        // Memory tables are private to this process: their ids never reach the lock file.
        const auto [it, added] =
            memoryTableIds_.try_emplace(bare.toLower(), -int(memoryTableIds_.size()) - 1);
        return it->second;
    }
    const SchemaCache::CatalogEntry* entry = schema_->catalogEntry(normalised);
    if (!entry)
        throw EngineError(TableNotFound, QStringLiteral("Table %1 does not exist").arg(name));
    return entry->id;
}

QString SqliteCompanyConnection::physicalName(const QString& name) const {
    const QString normalised = normaliseTableName(name);
    return isMemory(normalised) ? sql::memoryTableName(normalised, Backend::SQLite) : quoteName(normalised);
}

QString SqliteCompanyConnection::rowIdColumn(const TableDef& def) const {
    return rowIdColumnOf(def);
}

QString SqliteCompanyConnection::quoteIdentifier(const QString& name) const {
    return quoteName(name);
}

QString SqliteCompanyConnection::collateNoCase() const {
    return QStringLiteral(" COLLATE %1").arg(kNoCaseCollation);
}

QString SqliteCompanyConnection::orderTerm(const QString& quotedColumn, bool descending,
                                           bool caseInsensitive) const {
    // SQLite already sorts Nulls first going up and last going down.
    return quotedColumn + (caseInsensitive ? collateNoCase() : QString()) +
           (descending ? QStringLiteral(" DESC") : QString());
}

// INSERT ... RETURNING counts as a statement that may write several rows, so
// inside a transaction every run would keep a statement journal, which spills
// to a temporary file once one run needs more than 64 KiB. The handle's
// last row id is exact for the INTEGER PRIMARY KEY every table has.
QString SqliteCompanyConnection::returningRowId(const QString&) const {
    return {};
}

qint64 SqliteCompanyConnection::insertedRowId() const {
    return sqlite3_last_insert_rowid(handle());
}

bool SqliteCompanyConnection::tryLock(const LockKey& key, LockMode mode) {
    // Inside a transaction the commit hook refuses the commit once the file is
    // lost: a posting locking a record per document asks the file system once.
    return key.tableId < 0 || locks_->tryLock(lockOffset(key), mode == LockMode::Exclusive, !inTransaction());
}

void SqliteCompanyConnection::unlock(const LockKey& key, LockMode mode) {
    if (key.tableId >= 0)
        locks_->unlock(lockOffset(key), mode == LockMode::Exclusive);
}

bool SqliteCompanyConnection::verifyTable(const QString& name) {
    return SqliteMaintenance(*this).verify(name);
}

void SqliteCompanyConnection::repairTable(const QString& name) {
    SqliteMaintenance(*this).repair(name);
}

void SqliteCompanyConnection::optimiseTable(const QString& name) {
    SqliteMaintenance(*this).optimise(name);
}

void SqliteCompanyConnection::copyTo(const QString& targetFolder, const CopyProgress& progress) {
    SqliteMaintenance(*this).copyTo(targetFolder, progress);
}

}  // namespace vorlix::engine::sqlite
