// The SQLite statements that create a table from its definition.
//
// Row identity: the AutoInc field becomes INTEGER PRIMARY KEY AUTOINCREMENT, so
// its values are never reused after deletes; a table without one gets a hidden
// last column "_rid INTEGER PRIMARY KEY" that VACUUM cannot renumber.
// Indexes are named "<Table>_<Index>" ("<Table>_PRIMARY" for the primary one).
// SQLite treats Nulls in a unique index as distinct, while the books need them
// equal; a unique index with a field that may be Null is therefore a plain index
// for ordering plus "<Table>_<Index>__unique" on IFNULL(field, X'').
#pragma once

#include "../TableDef.h"

#include <QStringList>

namespace vorlix::engine::sqlite {

inline constexpr const char* kRowIdColumn = "_rid";
inline constexpr const char* kPrimaryIndexName = "PRIMARY";
inline constexpr const char* kUniqueSuffix = "__unique";

QString quoteName(const QString& name);
QString physicalIndexName(const QString& table, const IndexDef& index);
// The AutoInc field when the table has one, else "_rid".
QString rowIdColumnOf(const TableDef& def);

// CREATE TABLE first, then its indexes. `schema` is "main" or "mem"; `table` the
// name to create (normally def.name). Throws SqlError when an index names an unknown field.
QStringList createTableStatements(const TableDef& def, const QString& schema, const QString& table);

}  // namespace vorlix::engine::sqlite
