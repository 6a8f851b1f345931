// Per-table maintenance and whole-company copies for the local backend:
// integrity check, repair (rebuild the indexes; when the table itself is
// damaged, replace it by a fresh table holding every row that can still be read),
// optimise (rebuild indexes and reclaim free pages), and a consistent copy of
// company.DAT while others keep working (their commits wait for its read).
#pragma once

#include "../Connection.h"
#include "../TableDef.h"

#include <QString>
#include <QStringList>

namespace vorlix::engine::sqlite {

class SqliteCompanyConnection;

class SqliteMaintenance {
  public:
    explicit SqliteMaintenance(SqliteCompanyConnection& connection) : c_(connection) {}

    bool verify(const QString& name);  // false when damaged; TableNotFound for unknown names
    // Afterwards the table passes verify() and the rest of the file is untouched,
    // but when the table had to be rebuilt: then every other damaged table is
    // rebuilt too, and VACUUM rewrites the file. Not inside a transaction
    // (SqlError). TableInUse when another process holds the file.
    void repair(const QString& name);
    // repair() of every table of the catalogue, then one VACUUM for all: a
    // VACUUM between two repairs would stop at the next damaged table. The
    // tables named in `rebuildAnyway` are rebuilt even when they pass the check.
    void repairAll(const QStringList& rebuildAnyway = {});
    void optimise(const QString& name);  // not inside a transaction (VACUUM)
    // Writes targetFolder/company.DAT under a temporary name and renames it when
    // complete, so a failed or cancelled copy never leaves a half-written file.
    // IoError on failure, Cancelled when the progress answered false, SqlError
    // inside a transaction (its own changes may be half in the file).
    void copyTo(const QString& targetFolder, const CopyProgress& progress);

  private:
    TableDef existingTable(const QString& name);
    // Rebuilds the indexes; true when the table itself must be rebuilt.
    bool needsRebuild(const TableDef& def, bool rebuildAnyway);
    // `damaged`: the tables rebuilt in the same run, whose old pages stay until the VACUUM.
    void rebuild(const TableDef& def, const QStringList& damaged);
    void strikeFromSchema(const TableDef& def);

    SqliteCompanyConnection& c_;
};

}  // namespace vorlix::engine::sqlite
