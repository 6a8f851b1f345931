// Conversion between the engine's QVariant values and SQLite's storage classes:
// bool as 0/1, Currency as REAL, QDate as 'yyyy-mm-dd' text, QByteArray as BLOB.
// Reading converts back by the column's field type when it is known.
#pragma once

#include "../TableDef.h"

#include <QVariant>
#include <optional>

struct sqlite3_stmt;

namespace vorlix::engine::sqlite {

// Binds to the 1-based SQLite parameter; returns SQLite's result code.
int bindValue(sqlite3_stmt* stmt, int sqliteIndex, const QVariant& value);

// Reads column i of the current row: null as an invalid QVariant, else the value
// of `type` when given, else SQLite's natural type (qint64, double, QString, QByteArray).
QVariant readValue(sqlite3_stmt* stmt, int i, std::optional<FieldType> type);

}  // namespace vorlix::engine::sqlite
