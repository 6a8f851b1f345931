// sum() and total() for SQLite that add amounts exactly. SQLite keeps amounts
// as doubles and its own sum() adds them as doubles, so a long column of cents
// drifts off the decimal total. These replacements add every value that is a
// four-decimal amount as whole ten-thousandths, integers as integers (an
// overflow is an error, as in SQLite's own sum()), and anything else as a double.
#pragma once

struct sqlite3;

namespace vorlix::engine::sqlite {

// Registers both as aggregate and window functions on one connection. Returns SQLite's result code.
int registerExactSum(sqlite3* db);

}  // namespace vorlix::engine::sqlite
