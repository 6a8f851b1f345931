// SQLite result codes turned into the engine's error codes: unique and primary
// key violations become KeyViolation naming the table and index, NOT NULL
// violations RequiredField naming the field, corruption TableDamaged, busy or
// locked files TableInUse, disk failures IoError, everything else SqlError
// with SQLite's message and the statement.
#pragma once

#include "../EngineError.h"

struct sqlite3;

namespace vorlix::engine::sqlite {

class SchemaCache;

// Reads the message of the last failure on `db` (call right after it). `schema`
// (may be null) names the index behind a key violation.
EngineError sqliteError(sqlite3* db, int rc, const QString& sql, SchemaCache* schema);
[[noreturn]] void throwSqliteError(sqlite3* db, int rc, const QString& sql, SchemaCache* schema);

}  // namespace vorlix::engine::sqlite
