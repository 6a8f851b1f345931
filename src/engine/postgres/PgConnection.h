// The Connection of the client/server backend, over one libpq session that it
// owns. Made by openPostgresCompany (PostgresConnection.h).
#pragma once

#include "PgAdvisoryLocks.h"
#include "PgSession.h"
#include "PgStatement.h"

#include "../Connection.h"

#include <list>
#include <memory>
#include <unordered_map>

namespace vorlix::engine::postgres {

class PgConnection : public Connection {
public:
    // Takes an established connection; sets the session up and creates the
    // catalogue when missing. Throws EngineError.
    explicit PgConnection(PGconn* conn, int lockTimeoutMs);
    ~PgConnection() override;

    Backend backend() const override { return Backend::PostgreSQL; }

    // Cached by text; a statement is freed only after kCachedStatements others
    // have been used since it was last returned.
    Statement& prepare(const QString& sql) override;
    std::unique_ptr<Statement> prepareOwned(const QString& sql) override;
    void exec(const QString& sql) override;

    void begin() override;
    void commit(bool flush) override;
    void rollback() override;
    bool inTransaction() const override;

    void createTable(const TableDef& def) override;
    void dropTable(const QString& name) override;
    QStringList tableNames() override;
    std::optional<TableDef> tableDef(const QString& name) override;
    quint64 schemaGeneration() const override;
    int tableId(const QString& name) override;
    QString physicalName(const QString& name) const override;
    QString rowIdColumn(const TableDef& def) const override;
    std::optional<qint64> ownRowId(const QString& table) override;

    QString quoteIdentifier(const QString& name) const override;
    QString collateNoCase() const override;
    QString orderTerm(const QString& quotedColumn, bool descending, bool caseInsensitive) const override;

    bool tryLock(const LockKey& key, LockMode mode) override;
    void tryLockWithNext(const LockKey& key, LockMode mode, const EngineError& refusal) override;
    void unlock(const LockKey& key, LockMode mode) override;

    bool verifyTable(const QString& name) override;
    void repairTable(const QString& name) override;
    void optimiseTable(const QString& name) override;
    void copyTo(const QString& targetFolder, const CopyProgress& progress) override;

private:
    QString existingPhysicalName(const QString& name);  // TableNotFound when absent
    void forgetTablesAfterDdl(const QString& sql);

    std::shared_ptr<PgSession> session_;
    PgAdvisoryLocks locks_;
    // Prepared statements, the least recently used freed beyond kCachedStatements,
    // so that a session running for days keeps a bounded number on the server.
    struct Cached {
        std::unique_ptr<PgStatement> statement;
        std::list<QString>::iterator use;
    };
    static constexpr size_t kCachedStatements = 200;
    std::unordered_map<QString, Cached> statements_;
    std::list<QString> uses_;  // most recent first
    // Row ids given to memory tables' rows: above any their identity column gives,
    // so that rows inserted by SQL and rows given ids here keep their order.
    qint64 nextOwnRowId_ = qint64(1) << 62;
};

}  // namespace vorlix::engine::postgres
