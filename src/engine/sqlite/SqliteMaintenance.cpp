#include "SqliteMaintenance.h"

#include "DatabaseFileCopy.h"
#include "Savepoint.h"
#include "SchemaCache.h"
#include "SqliteCompanyConnection.h"
#include "SqliteDdl.h"
#include "SqliteStatement.h"
#include "TableSalvage.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace vorlix::engine::sqlite {

namespace {

constexpr const char* kRepairTable = "vorlix_repair";

[[noreturn]] void copyFailed(const QString& target, const QString& why) {
    throw EngineError(IoError, QStringLiteral("Cannot copy the company database to %1: %2").arg(target, why));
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

// The company file is always in rollback-journal mode (several workstations on
// a shared folder cannot use WAL), so under a read transaction the file itself
// is the database as last committed: a writer's commit waits for the copy, and
// a journal a crashed writer left is rolled back before the first read. The
// lock is held only while the bytes are read; the flush comes after it.
void SqliteMaintenance::copyTo(const QString& targetFolder, const CopyProgress& progress) {
    if (c_.inTransaction())
        throw EngineError(SqlError, QStringLiteral("The company database cannot be copied inside a transaction"));
    if (!QDir().mkpath(targetFolder))
        copyFailed(targetFolder, QStringLiteral("the folder cannot be created"));
    const QString target = QDir(targetFolder).filePath(QStringLiteral("company.DAT"));
    const QString partial = target + QStringLiteral(".partial");
    QFile out(partial);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        copyFailed(targetFolder, out.errorString());
    bool complete = false;
    try {
        c_.run(QStringLiteral("BEGIN"));
        try {
            c_.run(QStringLiteral("SELECT 1 FROM main.sqlite_master LIMIT 1"));  // takes the read lock
            complete = copyDatabaseFile(c_.handle(), out, progress);
        } catch (...) {
            c_.run(QStringLiteral("ROLLBACK"));
            throw;
        }
        c_.run(QStringLiteral("ROLLBACK"));
        // A backup that is not on the disk is no backup: flushed before it
        // takes the place of an earlier one.
        if (complete && ::fdatasync(out.handle()) != 0)
            copyFailed(targetFolder, QStringLiteral("the copy cannot be written to the disk"));
    } catch (...) {
        out.close();
        QFile::remove(partial);
        throw;
    }
    out.close();
    if (!complete) {
        QFile::remove(partial);
        throw EngineError(Cancelled, QStringLiteral("The copy of the company database was cancelled"));
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        copyFailed(targetFolder, QStringLiteral("the copy cannot be renamed"));
    }
}

}  // namespace vorlix::engine::sqlite
