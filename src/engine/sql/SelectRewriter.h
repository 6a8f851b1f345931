// Rewrites of a SELECT statement's clauses: output names (default names of
// unaliased aggregates, case kept on PostgreSQL), HAVING on output names,
// GROUP BY and ORDER BY on output names, ORDER BY ... NOCASE and the order of
// Nulls, the trailing TOP n and SELECT ... INTO. Subqueries are rewritten too.
#pragma once

#include "StatementContext.h"

namespace vorlix::engine::sql {

// Rewrites the SELECT that starts at nodes[start] and runs to the end of `nodes`.
// Returns the target of "INTO name" (removed from the statement), or an empty string.
QString rewriteSelect(NodeList& nodes, int start, StatementContext& context);

// Rewrites every parenthesised SELECT inside `nodes`, at any depth.
void rewriteSubqueries(NodeList& nodes, StatementContext& context);

}  // namespace vorlix::engine::sql
