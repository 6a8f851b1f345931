// One open company: picks the backend, keeps the lock registry shared by the
// cursors, and forwards schema, transaction and maintenance calls.
#include "Database.h"

#include "internal/LockRegistry.h"
#include "platform/Gettext.h"
#include "postgres/PostgresConnection.h"
#include "sql/TranslationCache.h"
#include "sqlite/CompanyFile.h"
#include "sqlite/SqliteConnection.h"

#include <QDir>
#include <QFileInfo>

namespace vorlix::engine {

// Deriving under a nested name lets the header declare the type without including the registry's
// own header; the constructors are inherited unchanged.
struct Database::LockRegistry : engine::LockRegistry {
    using engine::LockRegistry::LockRegistry;
};

Database::Database(Session& session, QString name) : session_(session), name_(std::move(name)) {}

Database::~Database() {
    close();
}

void Database::setDirectory(const QString& folderOrDatabase) {
    // The directory is read only by open(), so a change while connected would leave directory()
    // naming another company than the one in use.
    if (connected())
        throw EngineError(InvalidState, "Cannot change the directory of an open database");
    directory_ = folderOrDatabase;
}

void Database::open() {
    if (connected())
        return;
    // The connection comes first because the registry and the translation cache are both made from
    // it. If opening throws, connection_ stays null and connected() still answers false.
    connection_ = session_.remote() ? openPostgresCompany(directory_, session_.settings())
                                    : openSqliteCompany(directory_);
    locks_ = std::make_unique<LockRegistry>(*connection_);
    translations_ = std::make_unique<sql::TranslationCache>(connection_->backend());
    // Counted only for a real opening: calling open() on an open database returns above and leaves
    // the number as it was.
    ++openings_;
}

void Database::close() {
    if (!connected())
        return;
    // Work not committed by now is rolled back, also when the destructor is what closes the
    // database.
    if (connection_->inTransaction())
        connection_->rollback();
    // The registry was built over *connection_, so it goes before the connection does.
    locks_.reset();
    translations_.reset();
    connection_.reset();
}

// The gate for calls that need an open company: methods going through it throw InvalidState when
// closed, and may then use connection_ directly.
Connection& Database::connection() {
    if (!connected())
        throw EngineError(InvalidState, QString("Database %1 is not open").arg(name_));
    return *connection_;
}

void Database::createTable(const TableDef& def) {
    // A copy, since the caller's definition is const; only the table's name is changed in it.
    TableDef normalised = def;
    normalised.name = normaliseTableName(def.name);
    connection().createTable(normalised);
}

bool Database::tableExists(const QString& tableName) {
    return tableDef(tableName).has_value();
}

QStringList Database::tableNames() {
    return connection().tableNames();
}

std::optional<TableDef> Database::tableDef(const QString& tableName) {
    const QString n = normaliseTableName(tableName);
    // Asked for "\Memory\X", a backend that answers with the name "X" gets the prefix put back; a
    // name that already has it is left alone.
    auto def = connection().tableDef(n);
    // A memory table keeps its prefix, so that cursors reach it and not a company table.
    if (def && sql::isMemoryTableName(n) && !sql::isMemoryTableName(def->name))
        def->name = "\\Memory\\" + def->name;
    return def;
}

void Database::dropTable(const QString& tableName) {
    const QString n = normaliseTableName(tableName);
    // tableId() throws TableNotFound for an unknown table, before any lock is taken. The key
    // guards the table as a whole, so its row is 0.
    const LockKey key{connection().tableId(n), LockKind::Open, 0};
    // The exclusive lock is refused while a cursor holds the table open. This database is the
    // owner, and the releases below must name the same key, mode and owner.
    if (!acquire(key, LockMode::Exclusive, this))
        throw EngineError(TableInUse, _("Table %1 is in use").arg(n));
    try {
        connection_->dropTable(n);
    } catch (...) {
        // Without this release a failed drop would leave the table locked for as long as the
        // database stays open.
        release(key, LockMode::Exclusive, this);
        throw;
    }
    release(key, LockMode::Exclusive, this);
}

// The table list is not used: the transaction is begun on the connection as a whole.
void Database::startTransaction(const QStringList&) {
    if (connection().inTransaction())
        throw EngineError(InvalidState, "A transaction is already active");
    connection_->begin();
}

void Database::commit(bool flush) {
    if (!connection().inTransaction())
        throw EngineError(InvalidState, "No transaction is active");
    connection_->commit(flush);
}

// Unlike commit(), this does nothing when no transaction is active, so cleanup code may call it
// without asking first. A closed database still throws.
void Database::rollback() {
    if (connection().inTransaction())
        connection_->rollback();
}

// Reads connection_ directly, so a closed database answers false and does not throw.
bool Database::inTransaction() const {
    return connection_ && connection_->inTransaction();
}

// A closed database answers false just as a refused lock does; the caller cannot tell the two
// apart from the result.
bool Database::acquire(const LockKey& key, LockMode mode, const void* owner) {
    return connected() && locks_->acquire(key, mode, owner);
}

void Database::acquireWithNext(const LockKey& key, LockMode mode, const void* owner, const EngineError& refusal) {
    // There is no next statement to carry the request on a closed database, so the refusal is
    // thrown at once.
    if (!connected())
        throw refusal;
    locks_->acquireWithNext(key, mode, owner, refusal);
}

// Does nothing once closed, because close() has dropped the registry; an owner may therefore
// release after the database is closed.
void Database::release(const LockKey& key, LockMode mode, const void* owner) {
    if (connected())
        locks_->release(key, mode, owner);
}

bool Database::verifyTable(const QString& n) {
    return connection().verifyTable(normaliseTableName(n));
}
void Database::repairTable(const QString& n) {
    connection().repairTable(normaliseTableName(n));
}
void Database::optimiseTable(const QString& n) {
    connection().optimiseTable(normaliseTableName(n));
}
void Database::copyTo(const QString& targetFolder, const CopyProgress& progress) {
    connection().copyTo(targetFolder, progress);
}

QString Database::translate(const QString& text) const {
    return translation(text)->translation.text;
}

std::shared_ptr<const sql::TableBoundTranslation> Database::translation(const QString& text) const {
    // Checked here because connection() is not const and this method is.
    if (!connection_)
        throw EngineError(InvalidState, QString("Database %1 is not open").arg(name_));
    // The cache looks up table definitions through this callback, with names normalised first. The
    // schema generation goes along so that a translation made before a table changed can be told
    // from a current one.
    Connection& c = *connection_;
    return translations_->translate(
        text, [&c](const QString& table) { return c.tableDef(normaliseTableName(table)); }, c.schemaGeneration());
}

QStringList Database::serverDatabases(const Session& session) {
    return listPostgresDatabases(session.settings());
}

CompanyFolderState Database::companyFolderState(const QString& folder) {
    return sqlite::inspectCompanyFolder(folder);
}

bool Database::isCompanyFolder(const QString& folder) {
    // Damaged and ReadOnly folders count as companies too, so true does not promise that open()
    // will succeed.
    return companyFolderState(folder) != CompanyFolderState::NoCompany;
}

QString Database::repairCompanyFolder(const QString& folder) {
    return sqlite::repairCompanyFolder(folder);
}

}  // namespace vorlix::engine
