// Rewrites inside expressions, at every depth of the statement: IF(c THEN a
// ELSE b), EXTRACT, TRUNC and CAST in the backend's terms, "+" between strings,
// comparisons with true/false (a Null Boolean is false), the boolean literals
// and the spelling of names (memory tables, quoted and reserved names).
#pragma once

#include "StatementContext.h"

namespace vorlix::engine::sql {

void rewriteExpressions(NodeList& nodes, const StatementContext& context);

}  // namespace vorlix::engine::sql
