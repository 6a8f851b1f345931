// How field types are spelled as SQLite declared column types and read back.
// Each declared type is chosen for its SQLite affinity so that stored values
// keep their storage class: VARCHAR/MEMOTEXT are TEXT, SMALLINT/INTEGER are
// INTEGER, FLOAT and CURRENCY_REAL are REAL (whole amounts still read as REAL,
// which plain "CURRENCY", NUMERIC, would turn into integers), BOOLEAN and DATE
// are NUMERIC (0/1 and 'yyyy-mm-dd' text stay as they are), GRAPHICBLOB keeps
// bytes untouched.
#pragma once

#include "../TableDef.h"

#include <QString>

namespace vorlix::engine::sqlite {

QString declaredType(const FieldDef& field);

// The field described by a declared type; `rowIdAlias` marks the column that is
// the table's INTEGER PRIMARY KEY (an AutoInc field). Unknown types read as Memo.
FieldDef fieldFromDeclaredType(const QString& name, const QString& declared, bool notNull, bool rowIdAlias);

bool isTextType(FieldType type);

}  // namespace vorlix::engine::sqlite
