// Reading what is left of a damaged table. SQLite refuses every write for the
// rest of a transaction that has met a damaged page, and by default it reads a
// page with broken cell pointers as rows of garbage; so the rows are copied one
// statement (one transaction) at a time, with every page's cells checked.
#pragma once

#include "../TableDef.h"

#include <QString>
#include <QStringList>

namespace vorlix::engine::sqlite {

class SqliteCompanyConnection;

// Creates the memory table mem.<into> (dropping an older one) with the columns
// of `def`, and copies into it every row of main.<def.name> that can
// still be read: scanning forward to the first damaged page and backward from
// the end to the last one, then reading the file's table leaf pages that no
// other b-tree or the free list owns, for rows of the table's shape (the
// leaves under a damaged root). Such a leaf is left out when it also has the
// shape of another damaged table: one named in `otherDamaged` (being repaired
// in the same run) or one whose b-tree cannot be walked to its end. Not inside
// a transaction. Errors other than a damaged page propagate.
void salvageRows(SqliteCompanyConnection& c, const TableDef& def, const QString& into,
                 const QStringList& otherDamaged = {});

}  // namespace vorlix::engine::sqlite
