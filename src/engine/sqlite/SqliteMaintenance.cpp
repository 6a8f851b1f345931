#include "SqliteMaintenance.h"

#include "Savepoint.h"
#include "SchemaCache.h"
#include "SqliteCompanyConnection.h"
#include "SqliteDdl.h"
#include "SqliteStatement.h"
#include "TableSalvage.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace vorlix::engine::sqlite {

namespace {

constexpr const char* kRepairTable = "vorlix_repair";
constexpr int kCopyStepPages = 1024;

[[noreturn]] void copyFailed(const QString& target, const QString& why) {
    throw EngineError(IoError, QStringLiteral("Cannot copy the company database to %1: %2").arg(target, why));
}

// Runs an online backup to its end in steps of 4 MB, which release the source
// between them so that writers are held up only briefly. The progress is asked
// before every step, so even a one-step copy can be stopped: false then. `rc`
// is the last step's result.
bool stepThrough(sqlite3_backup* backup, const CopyProgress& progress, int& rc) {
    qint64 done = 0, total = 0;
    for (;;) {
        if (progress && !progress(done, total))
            return false;
        rc = sqlite3_backup_step(backup, kCopyStepPages);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            sqlite3_sleep(50);
            continue;
        }
        total = sqlite3_backup_pagecount(backup);
        done = total - sqlite3_backup_remaining(backup);
        if (rc != SQLITE_OK)
            break;  // done, or failed
    }
    if (rc == SQLITE_DONE && progress)
        progress(total, total);  // complete: the answer no longer matters
    return true;
}

}  // namespace

TableDef SqliteMaintenance::existingTable(const QString& name) {
    std::optional<TableDef> def = c_.tableDef(name);
    if (!def)
        throw EngineError(TableNotFound, QStringLiteral("Table %1 does not exist").arg(name));
    return *def;
}

bool SqliteMaintenance::verify(const QString& name) {
    const TableDef def = existingTable(name);
    try {
        auto check = c_.prepareOwned(QStringLiteral("SELECT * FROM pragma_integrity_check(?)"));
        check->bind(0, def.name);
        return check->step() && check->column(0).toString() == u"ok";
    } catch (const EngineError& e) {
        if (e.code() == TableDamaged)
            return false;
        throw;
    }
}

// The VACUUM after a rebuild reads every table, and a rebuilt table's old pages
// stay in the file until it succeeds, where a later salvage could take them
// for another table's: so the other damaged tables are rebuilt in the same run.
void SqliteMaintenance::repair(const QString& name) {
    const TableDef def = existingTable(name);
    if (needsRebuild(def, false))
        repairAll({def.name});
}

// Every table is checked before any is rebuilt: the pages a rebuilt table left
// behind stay in the file until the VACUUM, and the salvage of the tables after
// it must know them for another table's.
void SqliteMaintenance::repairAll(const QStringList& rebuildAnyway) {
    std::vector<TableDef> damaged;
    QStringList damagedNames;
    for (const QString& name : c_.tableNames()) {
        TableDef def = existingTable(name);
        if (needsRebuild(def, rebuildAnyway.contains(name, Qt::CaseInsensitive))) {
            damagedNames << def.name;
            damaged.push_back(std::move(def));
        }
    }
    for (const TableDef& def : damaged)
        rebuild(def, damagedNames);
    if (!damaged.empty())
        c_.run(QStringLiteral("VACUUM main"));
}

bool SqliteMaintenance::needsRebuild(const TableDef& def, bool rebuildAnyway) {
    if (c_.inTransaction())
        throw EngineError(SqlError,
                          QStringLiteral("Table %1 cannot be repaired inside a transaction").arg(def.name));
    if (!rebuildAnyway && verify(def.name))
        return false;
    // Damage confined to the indexes goes with a rebuild of them.
    try {
        c_.run(QStringLiteral("REINDEX main.%1").arg(quoteName(def.name)));
    } catch (const EngineError& e) {
        if (e.code() != TableDamaged)
            throw;
    }
    return rebuildAnyway || !verify(def.name);
}

// The damaged table is replaced by a fresh one holding the salvaged rows; the
// VACUUM after it writes the file anew without the pages the old table left behind.
void SqliteMaintenance::rebuild(const TableDef& def, const QStringList& damaged) {
    salvageRows(c_, def, QString::fromLatin1(kRepairTable), damaged);
    {
        Savepoint savepoint([this](const QString& sql) { c_.run(sql); }, QStringLiteral("repair"));
        strikeFromSchema(def);
        for (const QString& statement : createTableStatements(def, QStringLiteral("main"), def.name))
            c_.run(statement);
        // OR IGNORE: a row that no longer fits the table's keys or required fields stays lost.
        c_.run(QStringLiteral("INSERT OR IGNORE INTO main.%1 SELECT * FROM %2.%3")
                   .arg(quoteName(def.name), kMemorySchema, kRepairTable));
        savepoint.release();
    }
    c_.schema().invalidate();
    c_.run(QStringLiteral("DROP TABLE %1.%2").arg(kMemorySchema, kRepairTable));
}

// DROP TABLE would walk every page of the damaged table and its indexes and stop
// at the broken one, so the table is only struck from the schema. Its AutoInc
// counter stays in sqlite_sequence under its name, so the new table goes on
// from it and never reuses a value.
void SqliteMaintenance::strikeFromSchema(const TableDef& def) {
    c_.run(QStringLiteral("PRAGMA main.writable_schema = ON"));
    auto forget =
        c_.prepareOwned(QStringLiteral("DELETE FROM main.sqlite_master WHERE tbl_name = ? COLLATE NOCASE"));
    forget->bind(0, def.name);
    forget->step();
    c_.run(QStringLiteral("PRAGMA main.writable_schema = RESET"));
}

// VACUUM rewrites the whole file, not one table: it runs only when there are
// free pages to give back, so optimising table after table compacts once.
void SqliteMaintenance::optimise(const QString& name) {
    const TableDef def = existingTable(name);
    c_.run(QStringLiteral("REINDEX main.%1").arg(quoteName(def.name)));
    qint64 freePages = 0;
    {
        auto count = c_.prepareOwned(QStringLiteral("PRAGMA main.freelist_count"));
        if (count->step())
            freePages = count->column(0).toLongLong();
    }  // VACUUM refuses to run beside an open statement
    if (freePages > 0)
        c_.run(QStringLiteral("VACUUM main"));
}

void SqliteMaintenance::copyTo(const QString& targetFolder, const CopyProgress& progress) {
    if (!QDir().mkpath(targetFolder))
        copyFailed(targetFolder, QStringLiteral("the folder cannot be created"));
    const QString target = QDir(targetFolder).filePath(QStringLiteral("company.DAT"));
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(partial.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    QString why;
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", c_.handle(), "main");
        if (backup) {
            const bool stopped = !stepThrough(backup, progress, rc);
            rc = sqlite3_backup_finish(backup);
            if (stopped) {
                sqlite3_close_v2(dest);
                QFile::remove(partial);
                throw EngineError(Cancelled, QStringLiteral("The copy of the company database was cancelled"));
            }
        } else {
            rc = sqlite3_errcode(dest);
        }
    }
    if (rc != SQLITE_OK)
        why = QString::fromUtf8(sqlite3_errmsg(dest));
    sqlite3_close_v2(dest);
    if (rc != SQLITE_OK) {
        QFile::remove(partial);
        copyFailed(targetFolder, why);
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        copyFailed(targetFolder, QStringLiteral("the copy cannot be renamed"));
    }
}

}  // namespace vorlix::engine::sqlite
