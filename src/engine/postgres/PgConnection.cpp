#include "PgConnection.h"

#include "PgDdl.h"


namespace vorlix::engine::postgres {

namespace {

void ignoreNotice(void*, const char*) {}

}  // namespace

PgConnection::PgConnection(PGconn* conn, int lockTimeoutMs)
    : session_(std::make_shared<PgSession>(conn)), locks_(session_->link)
{
    // Notices ("already exists, skipping") are not for the user.
    PQsetNoticeProcessor(conn, ignoreNotice, nullptr);
    // A row held by another session's transaction is reported as locked after
    // the same wait the record-lock retries give, instead of blocking forever.
    session_->link.exec(QStringLiteral("SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, YMD'; "
                                       "SET lock_timeout = %1")
                            .arg(lockTimeoutMs));
    session_->catalog.ensureSchema();
}

PgConnection::~PgConnection()
{
    // Closing the session frees its prepared statements; the cached ones then skip
    // freeing themselves one round trip at a time.
    session_.reset();
}

Statement& PgConnection::prepare(const QString& sql)
{
    forgetTablesAfterDdl(sql);
    auto found = statements_.find(sql);
    if (found != statements_.end()) {
        uses_.splice(uses_.begin(), uses_, found->second.use);
    } else {
        auto statement = std::make_unique<PgStatement>(session_, sql);
        if (statements_.size() >= kCachedStatements) {
            statements_.erase(uses_.back());
            uses_.pop_back();
        }
        uses_.push_front(sql);
        found = statements_.emplace(sql, Cached{std::move(statement), uses_.begin()}).first;
    }
    found->second.statement->reset();
    return *found->second.statement;
}

std::unique_ptr<Statement> PgConnection::prepareOwned(const QString& sql)
{
    forgetTablesAfterDdl(sql);
    return std::make_unique<PgStatement>(session_, sql);
}

void PgConnection::exec(const QString& sql)
{
    forgetTablesAfterDdl(sql);
    session_->link.exec(sql);
}

// The catalogue remembers the tables; SQL that may create or drop one has them
// read from the server again.
void PgConnection::forgetTablesAfterDdl(const QString& sql)
{
    if (mayChangeSchema(sql))
        session_->catalog.forget();
}

// BEGIN waits to go with the transaction's first statement, saving a round trip.
void PgConnection::begin()
{
    if (inTransaction())
        throw EngineError(InvalidState, QStringLiteral("A transaction is already active"));
    session_->link.queueBegin();
}

void PgConnection::commit(bool)
{
    if (!inTransaction())
        throw EngineError(InvalidState, QStringLiteral("No transaction is active"));
    PgLink& link = session_->link;
    if (link.transactionUnsent() && !link.hasQueuedAfterBegin()) {
        link.dropQueuedTransaction();  // nothing of it reached the server
        return;
    }
    // An error of what was queued before the transaction must not come with its COMMIT.
    try {
        link.flushBeforeBegin();
    } catch (const EngineError&) {
        rollback();
        throw;
    }
    // COMMIT of a transaction that an error aborted rolls back and reports success.
    if (link.transactionFailed()) {
        rollback();
        throw EngineError(SqlError, QStringLiteral("The transaction was rolled back after an error"));
    }
    try {
        exec("COMMIT");
    } catch (const EngineError&) {
        // A statement queued to go with the COMMIT failed: the server rolled the transaction back.
        if (link.inTransaction())
            exec("ROLLBACK");
        session_->catalog.forget();
        locks_.releasePending();
        throw;
    }
}

void PgConnection::rollback()
{
    // Tables made or dropped in the transaction are undone with it.
    session_->catalog.forget();
    if (inTransaction()) {
        // What the transaction queued need not reach the server at all.
        const bool sent = !session_->link.transactionUnsent();
        session_->link.dropQueuedTransaction();
        if (sent)
            exec("ROLLBACK");
    }
    locks_.releasePending();
}

bool PgConnection::inTransaction() const { return session_->link.inTransaction(); }

void PgConnection::createTable(const TableDef& def) { session_->catalog.create(def); }

void PgConnection::dropTable(const QString& name) { session_->catalog.drop(name); }

QStringList PgConnection::tableNames() { return session_->catalog.names(); }

std::optional<TableDef> PgConnection::tableDef(const QString& name) { return session_->catalog.definition(name); }

quint64 PgConnection::schemaGeneration() const { return session_->catalog.generation(); }

int PgConnection::tableId(const QString& name) { return session_->catalog.id(name); }

QString PgConnection::physicalName(const QString& name) const { return PgCatalog::physicalName(name); }

QString PgConnection::rowIdColumn(const TableDef& def) const
{
    for (const FieldDef& f : def.fields)
        if (f.type == FieldType::AutoInc)
            return f.name;
    return kRowIdColumn;
}

std::optional<qint64> PgConnection::ownRowId(const QString& table)
{
    if (!session_->catalog.madeHere(table))
        return std::nullopt;
    return nextOwnRowId_++;
}

QString PgConnection::quoteIdentifier(const QString& name) const { return quoteName(name); }

QString PgConnection::collateNoCase() const { return QStringLiteral(" COLLATE %1").arg(kNoCaseCollation); }

QString PgConnection::orderTerm(const QString& quotedColumn, bool descending, bool caseInsensitive) const
{
    return orderTermSql(quotedColumn, descending, caseInsensitive);
}

bool PgConnection::tryLock(const LockKey& key, LockMode mode) { return locks_.tryLock(key, mode); }

void PgConnection::tryLockWithNext(const LockKey& key, LockMode mode, const EngineError& refusal)
{
    locks_.tryLockWithNext(key, mode, refusal);
}

void PgConnection::unlock(const LockKey& key, LockMode mode) { locks_.unlock(key, mode); }

QString PgConnection::existingPhysicalName(const QString& name)
{
    if (!tableDef(name))
        throw EngineError(TableNotFound, QStringLiteral("Table '%1' does not exist").arg(name));
    return physicalName(name);
}

bool PgConnection::verifyTable(const QString& name)
{
    // Reads every row and column on the server (detoasting included) without fetching them.
    try {
        session_->link.exec(QStringLiteral("SELECT count(t::text) FROM %1 t").arg(existingPhysicalName(name)));
        return true;
    } catch (const EngineError& e) {
        if (e.code() == TableDamaged || e.code() == SqlError)
            return false;
        throw;
    }
}

void PgConnection::repairTable(const QString& name) { exec("REINDEX TABLE " + existingPhysicalName(name)); }

void PgConnection::optimiseTable(const QString& name)
{
    const QString table = existingPhysicalName(name);
    exec("VACUUM ANALYZE " + table);
    exec("REINDEX TABLE " + table);
}

void PgConnection::copyTo(const QString&, const CopyProgress&)
{
    throw EngineError(InvalidState, QStringLiteral("Backups are not available in client/server mode; "
                                                   "the server's administrator backs up the company database"));
}

}  // namespace vorlix::engine::postgres
