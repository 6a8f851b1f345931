// Values between QVariant and libpq's text format. Parameters go as text and
// the server infers their types; results come back by the column's type OID.
#pragma once

#include "PgLink.h"

#include "../TableDef.h"

#include <QVariant>
#include <optional>

namespace vorlix::engine::postgres {

// Booleans as "true"/"false", dates as yyyy-mm-dd, Currency as its plain
// decimal text, byte arrays in bytea hex form; null and invalid variants as Null.
PgParam toPgParam(const QVariant& value);

// The value at (row, column): bool, qint64, double, Currency (numeric with four
// decimals), QDate, QString or QByteArray; a null QVariant for SQL Null.
// The field type of a result column as the server declares it; nullopt for
// text and types without a field type of their own.
std::optional<FieldType> pgColumnType(const PGresult* result, int column);

QVariant fromPgValue(const PGresult* result, int row, int column);

}  // namespace vorlix::engine::postgres
