// Rewrites of the table statements the program writes for memory tables:
// CREATE TABLE with the program's column types, CREATE INDEX (the index named
// after its table, "Primary" made unique), and a TEMP table on PostgreSQL.
#pragma once

#include "Dialect.h"
#include "SqlNode.h"

namespace vorlix::engine::sql {

// Rewrites `nodes` when it is a CREATE TABLE or CREATE INDEX statement.
void rewriteDdl(NodeList& nodes, const Dialect& dialect);

}  // namespace vorlix::engine::sql
