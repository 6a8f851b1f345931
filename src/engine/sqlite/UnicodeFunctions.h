// Unicode-aware text comparison for SQLite, which only folds ASCII letters by
// itself: the case-insensitive collation used by indexes and ORDER BY, and
// upper()/lower() replacements that also change accented letters ("á" -> "Á").
#pragma once

struct sqlite3;

namespace vorlix::engine::sqlite {

inline constexpr const char* kNoCaseCollation = "VORLIX_NOCASE";

// Registers the collation and the functions on one connection. Returns SQLite's result code.
int registerUnicodeFunctions(sqlite3* db);

}  // namespace vorlix::engine::sqlite
