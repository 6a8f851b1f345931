// The memory table of a running import. It is dropped at the start of every
// import and created again empty; while an import runs it holds the table open
// exclusively, so that the drop of a second import of the same kind fails and
// that import is refused. The file's lines are kept in memory, checked whole
// and converted as the table would store them as the import walks them, not
// written into the table.
#pragma once

#include "engine/TableDef.h"
#include "engine/Table.h"
#include "engine/TextImport.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace vorlix::ledger {

class ImportStaging {
  public:
    // Drops an earlier table named def.name, creates `def` and opens it
    // exclusively. When an import that is running holds it, throws
    // std::runtime_error with `runningMessage` + CR + "Multiple instances are
    // not allowed"; other engine errors travel on.
    ImportStaging(engine::Database& db, engine::TableDef def, QString runningMessage);

    // The file's lines (comma-separated, no header line) in file order, one
    // value per column of the table: text cut to the column's width, an empty
    // value Null. `progress` gets 0..100 as the file is read. Throws
    // EngineError for a file that cannot be read or a malformed line.
    engine::DelimitedLines read(const QString& path, const std::function<void(int percent)>& progress) const;

    // Closes and drops the table, after the last line. An import that ends
    // early leaves it closed until the next import drops it.
    void finish();

  private:
    engine::Database& db_;
    engine::TableDef def_;
    QString running_;
    engine::Table table_;
};

}  // namespace vorlix::ledger
