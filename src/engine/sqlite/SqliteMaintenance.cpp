#include "SqliteMaintenance.h"

#include "Savepoint.h"
#include "SchemaCache.h"
#include "SqliteCompanyConnection.h"
#include "SqliteDdl.h"
#include "SqliteStatement.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <set>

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

void SqliteMaintenance::repair(const QString& name) {
    const TableDef def = existingTable(name);
    try {
        c_.run(QStringLiteral("REINDEX main.%1").arg(quoteName(def.name)));
    } catch (const EngineError& e) {
        if (e.code() != TableDamaged)
            throw;
    }
    if (!verify(def.name))
        rebuild(def);
}

// Scans forward until the first unreadable page and backward from the end until
// the last one, so rows on both sides of a damaged page are kept.
std::vector<qint64> SqliteMaintenance::readableRowIds(const TableDef& def) {
    std::set<qint64> ids;
    for (const char* direction : {"ASC", "DESC"}) {
        auto scan = c_.prepareOwned(QStringLiteral("SELECT %1 FROM main.%2 ORDER BY %1 %3")
                                        .arg(quoteName(rowIdColumnOf(def)), quoteName(def.name), direction));
        try {
            while (scan->step())
                ids.insert(scan->column(0).toLongLong());
        } catch (const EngineError& e) {
            if (e.code() != TableDamaged)
                throw;
        }
    }
    return {ids.begin(), ids.end()};
}

void SqliteMaintenance::rebuild(const TableDef& def) {
    const QStringList statements = createTableStatements(def, QStringLiteral("main"), def.name);
    const QString table = quoteName(def.name);
    Savepoint savepoint([this](const QString& sql) { c_.run(sql); }, QStringLiteral("repair"));
    c_.run(QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(kRepairTable));
    c_.run(createTableStatements(def, QStringLiteral("main"), kRepairTable).first());
    auto copy =
        c_.prepareOwned(QStringLiteral("INSERT OR IGNORE INTO main.%1 SELECT * FROM main.%2 WHERE %3 = ?")
                            .arg(kRepairTable, table, quoteName(rowIdColumnOf(def))));
    for (const qint64 id : readableRowIds(def)) {
        try {
            copy->bind(0, id);
            copy->step();
        } catch (const EngineError& e) {
            if (e.code() != TableDamaged)
                throw;
        }
    }
    if (rowIdColumnOf(def) != QLatin1String(kRowIdColumn)) {
        // AutoInc values must not be reused even when the highest rows were lost.
        auto keepCounter =
            c_.prepareOwned(QStringLiteral("UPDATE main.sqlite_sequence SET seq = (SELECT MAX(seq) FROM "
                                           "main.sqlite_sequence WHERE name IN (?1, ?2)) "
                                           "WHERE name = ?2"));
        keepCounter->bindAll({def.name, QString::fromLatin1(kRepairTable)});
        keepCounter->step();
    }
    strikeFromSchema(def);
    c_.run(QStringLiteral("ALTER TABLE main.%1 RENAME TO %2").arg(kRepairTable, quoteName(def.name)));
    for (int i = 1; i < statements.size(); ++i)
        c_.run(statements[i]);
    savepoint.release();
    c_.schema().invalidate();
    if (!c_.inTransaction())
        c_.run(QStringLiteral("VACUUM main"));  // frees the pages the damaged table left behind
}

// DROP TABLE would walk every page of the damaged table and its indexes and stop
// at the broken one, so the table is only struck from the schema.
void SqliteMaintenance::strikeFromSchema(const TableDef& def) {
    c_.run(QStringLiteral("PRAGMA main.writable_schema = ON"));
    auto forget =
        c_.prepareOwned(QStringLiteral("DELETE FROM main.sqlite_master WHERE tbl_name = ? COLLATE NOCASE"));
    forget->bind(0, def.name);
    forget->step();
    c_.run(QStringLiteral("PRAGMA main.writable_schema = RESET"));
    if (rowIdColumnOf(def) != QLatin1String(kRowIdColumn)) {
        auto counter =
            c_.prepareOwned(QStringLiteral("DELETE FROM main.sqlite_sequence WHERE name = ? COLLATE NOCASE"));
        counter->bind(0, def.name);
        counter->step();
    }
}

void SqliteMaintenance::optimise(const QString& name) {
    const TableDef def = existingTable(name);
    c_.run(QStringLiteral("REINDEX main.%1").arg(quoteName(def.name)));
    c_.run(QStringLiteral("VACUUM main"));
}

void SqliteMaintenance::copyTo(const QString& targetFolder) {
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
            // Small steps release the source between them, so writers are held up only briefly.
            while ((rc = sqlite3_backup_step(backup, 256)) == SQLITE_OK || rc == SQLITE_BUSY ||
                   rc == SQLITE_LOCKED)
                if (rc != SQLITE_OK)
                    sqlite3_sleep(50);
            rc = sqlite3_backup_finish(backup);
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
