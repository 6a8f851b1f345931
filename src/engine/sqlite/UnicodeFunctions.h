// Unicode-aware text comparison for SQLite, which only folds ASCII letters by
// itself: the case-insensitive collation used by indexes and ORDER BY, which
// orders by letters before accents as the server's does, and upper()/lower()
// replacements that also change accented letters ("á" -> "Á").
#pragma once

struct sqlite3;

namespace vorlix::engine::sqlite {

inline constexpr const char* kNoCaseCollation = "VORLIX_NOCASE";
// The order of kNoCaseCollation a company file's indexes were built with, kept
// in the file's user_version: files of an older order are re-sorted when opened.
inline constexpr int kNoCaseOrderVersion = 1;

// Registers the collation and the functions on one connection. Returns SQLite's result code.
int registerUnicodeFunctions(sqlite3* db);

}  // namespace vorlix::engine::sqlite
