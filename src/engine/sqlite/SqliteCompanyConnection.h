// The Connection of a local company: one SQLite handle on folder/company.DAT
// with the memory database attached as "mem", the prepared-statement cache,
// the schema cache and the lock file. Internal to the SQLite backend; reached
// through openSqliteCompany().
#pragma once

#include "../Connection.h"

#include <map>
#include <unordered_map>

struct sqlite3;

namespace vorlix::engine::sqlite {

class OfdLockFile;
class SchemaCache;
class SqliteStatement;

class SqliteCompanyConnection final : public Connection {
  public:
    // Throws ConnectionFailed (missing folder, unreadable file) or TableDamaged (not a database).
    explicit SqliteCompanyConnection(const QString& folder);
    ~SqliteCompanyConnection() override;

    Backend backend() const override { return Backend::SQLite; }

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

    QString quoteIdentifier(const QString& name) const override;
    QString collateNoCase() const override;
    QString orderTerm(const QString& quotedColumn, bool descending, bool caseInsensitive) const override;
    QString returningRowId(const QString& quotedRowIdColumn) const override;
    qint64 insertedRowId() const override;

    bool tryLock(const LockKey& key, LockMode mode) override;
    void unlock(const LockKey& key, LockMode mode) override;

    bool verifyTable(const QString& name) override;
    void repairTable(const QString& name) override;
    void optimiseTable(const QString& name) override;
    void copyTo(const QString& targetFolder, const CopyProgress& progress) override;

    // Runs one statement to its end without touching the schema cache.
    void run(const QString& sql);
    sqlite3* handle() const { return db_.get(); }
    SchemaCache& schema() { return *schema_; }

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    void configure();
    void reorderNoCaseIndexes();

    std::unique_ptr<sqlite3, Closer> db_;  // declared first: closed after every statement is finalized
    std::unique_ptr<SchemaCache> schema_;
    std::unordered_map<QString, std::unique_ptr<SqliteStatement>> statements_;
    std::unique_ptr<OfdLockFile> locks_;
    std::map<QString, int> memoryTableIds_;  // process-local, negative
};

}  // namespace vorlix::engine::sqlite
