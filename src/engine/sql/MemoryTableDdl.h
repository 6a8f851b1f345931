// Reading the table statements the program writes for memory tables (CREATE
// TABLE with the program's column types, CREATE INDEX, DROP TABLE [IF EXISTS])
// into definitions, so that they can be carried out through the catalogue.
#pragma once

#include "SqlNode.h"
#include "Translator.h"

namespace vorlix::engine::sql {

// The change `nodes` (as written, before rewriting) makes to a memory table, if any.
// Throws EngineError(SqlError) on a column type it does not know.
std::optional<MemoryTableChange> memoryTableChange(const NodeList& nodes);

}  // namespace vorlix::engine::sql
