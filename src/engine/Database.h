// One open company ("myDatabase"): a folder holding company.DAT (local mode) or
// a server database (remote mode), the process's memory database beside it, the
// lock manager shared by every cursor, transactions and maintenance.
//
// Local mode keeps the whole company in one SQLite file, company.DAT, in
// rollback-journal mode with synchronous FULL, plus company.lck for the locks
// between processes. Remote mode connects with libpq; credentials come only from
// libpq's own sources (environment, ~/.pgpass, service file).
#pragma once

#include "Connection.h"
#include "Session.h"
#include "TableDef.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vorlix::engine {

namespace sql {
class TranslationCache;
struct TableBoundTranslation;
}  // namespace sql

// What a local company folder holds, as seen before opening it.
enum class CompanyFolderState {
    NoCompany,  // no company.DAT, or one without a Company table
    Company,    // a company that opens
    Damaged,    // company.DAT cut short, without a valid header, or refused by SQLite as damaged
    ReadOnly,   // the folder or the company's files cannot be written
};

class Database {
public:
    Database(Session& session, QString name = "myDatabase");
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Session& session() const { return session_; }
    const QString& name() const { return name_; }

    // Local: the company folder. Remote: the server database's name. Inactive only.
    void setDirectory(const QString& folderOrDatabase);
    QString directory() const { return directory_; }

    // Opens (creating company.DAT in an existing folder when missing). Throws
    // ConnectionFailed when the folder does not exist or the server refuses.
    void open();
    void close();
    bool connected() const { return connection_ != nullptr; }
    Connection& connection();  // open only
    // Counts the openings: what was built over one connection is not used over the next.
    quint64 openings() const { return openings_; }

    // Schema. Names are case-insensitive and may carry ".DAT" or "\Memory\".
    void createTable(const TableDef& def);
    bool tableExists(const QString& name);
    QStringList tableNames();
    std::optional<TableDef> tableDef(const QString& name);
    void dropTable(const QString& name);  // TableInUse when a cursor holds it open

    // Transactions (see Transaction.h for the RAII form). Nested starts are refused.
    void startTransaction(const QStringList& tables = {});
    void commit(bool flush = true);
    void rollback();
    bool inTransaction() const;

    // Locks held by this database's cursors, shared between them and refcounted so
    // that the backend lock is taken once. False when refused; throws
    // EngineError(LockFileLost) when company.lck was deleted or replaced.
    bool acquire(const LockKey& key, LockMode mode, const void* owner);
    // acquire() with the backend asked together with the next statement; a refusal throws `refusal`.
    void acquireWithNext(const LockKey& key, LockMode mode, const void* owner, const EngineError& refusal);
    void release(const LockKey& key, LockMode mode, const void* owner);

    // Maintenance of one table, and a consistent copy of the whole company.
    bool verifyTable(const QString& name);
    void repairTable(const QString& name);
    void optimiseTable(const QString& name);
    void copyTo(const QString& targetFolder, const CopyProgress& progress = {});

    // Translation of the program's SQL dialect into the backend's.
    QString translate(const QString& sql) const;
    // The same with the fields of the tables the statement names; kept per
    // text while the tables it reads stay as they were.
    std::shared_ptr<const sql::TableBoundTranslation> translation(const QString& sql) const;

    // What opening the local company in `folder` would meet. Never throws.
    static CompanyFolderState companyFolderState(const QString& folder);
    // Is `folder` a local company database (any state but NoCompany).
    static bool isCompanyFolder(const QString& folder);
    // Rebuilds a damaged local company from what can still be read (see
    // sqlite/CompanyFile.h) and answers where the damaged file was kept. Closed
    // company only. Throws TableDamaged when nothing can be read.
    static QString repairCompanyFolder(const QString& folder);
    // Remote sessions: the names of the databases on the session's server, read
    // without administrator rights. Throws ConnectionFailed when unreachable.
    static QStringList serverDatabases(const Session& session);
    static constexpr const char* kFileName = "company.DAT";
    static constexpr const char* kLockFileName = "company.lck";

private:
    struct LockRegistry;
    Session& session_;
    QString name_;
    QString directory_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<LockRegistry> locks_;
    std::unique_ptr<sql::TranslationCache> translations_;
    quint64 openings_ = 0;
};

}  // namespace vorlix::engine
