// The local backend: the company folder's company.DAT (one SQLite file holding
// every table) in rollback-journal mode with synchronous FULL, an attached
// in-memory database "mem" for the memory tables, and company.lck for the locks
// between processes (open-file-description byte-range locks, released by the
// kernel when a process dies).
#pragma once

#include "../Connection.h"

#include <memory>

namespace vorlix::engine {

// Opens folder/company.DAT, creating the file when missing (the folder must
// exist: ConnectionFailed otherwise). TableDamaged when the file is not a database,
// ReadOnlyCompany when the file or the lock file may not be written.
std::unique_ptr<Connection> openSqliteCompany(const QString& folder);

}  // namespace vorlix::engine
