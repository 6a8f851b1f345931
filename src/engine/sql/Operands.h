// Finding the operands and list items of a node list: the primary expression
// that ends before or starts at a position (a name, a qualified name, a
// function call, a literal or a group) and the items between commas.
#pragma once

#include "SqlNode.h"

#include <utility>
#include <vector>

namespace vorlix::engine::sql {

// One past the primary that starts at `start`; `start` when none starts there.
int operandEnd(const NodeList& nodes, int start);
// The first node of the primary that ends just before `end`; `end` when none ends there.
int operandStart(const NodeList& nodes, int end);

using Span = std::pair<int, int>;  // [first, last)
// The items of [first, last) between top-level commas.
std::vector<Span> commaItems(const NodeList& nodes, int first, int last);
NodeList slice(const NodeList& nodes, Span span);

// Index of the first Word `keyword` in [first, last), or -1.
int findWord(const NodeList& nodes, const char* keyword, int first = 0, int last = -1);

}  // namespace vorlix::engine::sql
