// DDL for a table definition. Names are folded to lower case and quoted, so
// they match what unquoted names in the program's SQL fold to and reserved
// words stay usable. String columns keep the deterministic default collation
// (LIKE refuses nondeterministic ones); case-insensitive indexes use "ci".
#pragma once

#include "../TableDef.h"

#include <QString>
#include <QStringList>

namespace vorlix::engine::postgres {

inline constexpr const char* kRowIdColumn = "_rid";
inline constexpr const char* kNoCaseCollation = "ci";

QString quoteName(const QString& name);
// The server type of a field (AutoInc as an identity primary key).
QString columnType(const FieldDef& field);  // "GLAccount" -> "glaccount" in double quotes

// The CREATE TABLE and CREATE INDEX statements for `def` stored as `physicalName`.
// Index names are `indexPrefix` + "_" + the index's name ("primary" for the primary index).
// With `givenRowIds` the hidden row id also takes ids given in the insert (memory tables).
QStringList createTableStatements(const TableDef& def, const QString& physicalName, const QString& indexPrefix,
                                  bool givenRowIds = false);

// One ORDER BY or index term: ascending puts Nulls first, descending last.
QString orderTermSql(const QString& quotedColumn, bool descending, bool caseInsensitive);

// The field type a column of this server type (format_type text) reads back as.
FieldType fieldTypeOfColumn(const QString& formattedType, bool identity, int* size);

}  // namespace vorlix::engine::postgres
