// The bytes of an open connection's main database file copied into another
// file in large blocks, for a backup of a database in rollback-journal mode.
// The caller holds a read transaction on it, so that no writer commits during
// the copy. The file is read through SQLite's own handle: a second descriptor
// on it would, once closed, drop the locks this process holds on the file.
#pragma once

#include "../Connection.h"

#include <QFile>

struct sqlite3;

namespace vorlix::engine::sqlite {

// Writes the file's bytes to `out` (open for writing, empty), checking on the
// way that they begin as a database does. The progress is asked before each
// block (bytes done, bytes in all) and told when all are written; false when
// it stopped the copy. IoError on a failed read or write; flushing `out` to
// the disk is the caller's, once it has let the database go.
bool copyDatabaseFile(sqlite3* db, QFile& out, const CopyProgress& progress);

}  // namespace vorlix::engine::sqlite
