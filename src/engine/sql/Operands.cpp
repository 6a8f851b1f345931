// Operand and list boundaries inside one level of the statement tree.
#include "Operands.h"

namespace vorlix::engine::sql {

namespace {

// A bare keyword does not count as a name, but a quoted one does, since quoting makes it a
// different node kind.
bool isName(const SqlNode& n) {
    return (n.kind == NodeKind::Word && !isKeyword(n)) || n.kind == NodeKind::QuotedName;
}

// IF is a keyword that can also be called as a function, so it is let through here; both callers
// also require a group right after it.
bool isFunctionName(const SqlNode& n) {
    return n.kind == NodeKind::Word && (!isKeyword(n) || n.isWord("if"));
}

}  // namespace

// Returning `start` unchanged is how a caller learns that no operand begins there, for instance at
// a keyword or an operator.
int operandEnd(const NodeList& nodes, int start) {
    const int n = int(nodes.size());
    if (start >= n)
        return start;
    const SqlNode& first = nodes[start];
    switch (first.kind) {
        case NodeKind::String:
        case NodeKind::Number:
        case NodeKind::Param:
        case NodeKind::Group:
        case NodeKind::Sequence:
        case NodeKind::Raw:
            return start + 1;
        default:
            break;
    }
    // Tested before the plain name, which would otherwise end the operand in front of its argument
    // group.
    if (isFunctionName(first) && start + 1 < n && nodes[start + 1].isGroup())
        return start + 2;
    if (!isName(first))
        return start;
    int end = start + 1;
    // Takes a dot only together with the name or star behind it. For t . Name = 1 from 0, `end`
    // goes from 1 to 3 and stops at the equals sign.
    while (end + 1 < n && nodes[end].isSymbol(".") &&
           (isName(nodes[end + 1]) || nodes[end + 1].isSymbol("*")))
        end += 2;
    return end;
}

int operandStart(const NodeList& nodes, int end) {
    int k = end - 1;
    if (k < 0)
        return end;
    const SqlNode& last = nodes[k];
    // A group preceded by a function name is its argument list, so the operand starts one node
    // earlier. After a keyword other than IF the group stands alone.
    if (last.isGroup())
        return k > 0 && isFunctionName(nodes[k - 1]) ? k - 1 : k;
    if (last.kind == NodeKind::String || last.kind == NodeKind::Number || last.kind == NodeKind::Param ||
        last.kind == NodeKind::Sequence || last.kind == NodeKind::Raw)
        return k;
    if (!isName(last))
        return end;
    // Walks back over qualifiers two nodes at a time: in a . b . c with `end` 5, k goes 4, 2, 0.
    while (k >= 2 && nodes[k - 1].isSymbol(".") && isName(nodes[k - 2]))
        k -= 2;
    return k;
}

// Commas inside parentheses belong to the children of a group and do not split. The nodes a , b c
// give {0,1} and {2,4}. Adjacent commas give an empty span, while a trailing comma or an empty
// range adds none.
std::vector<Span> commaItems(const NodeList& nodes, int first, int last) {
    std::vector<Span> items;
    int start = first;
    for (int i = first; i < last; ++i) {
        if (nodes[i].kind == NodeKind::Comma) {
            items.emplace_back(start, i);
            start = i + 1;
        }
    }
    if (start < last)
        items.emplace_back(start, last);
    return items;
}

NodeList slice(const NodeList& nodes, Span span) {
    return NodeList(nodes.begin() + span.first, nodes.begin() + span.second);
}

// A negative `last` means the end of the list. Groups are not entered, so a keyword within a
// subquery is not found.
int findWord(const NodeList& nodes, const char* keyword, int first, int last) {
    if (last < 0)
        last = int(nodes.size());
    for (int i = first; i < last; ++i)
        if (nodes[i].isWord(keyword))
            return i;
    return -1;
}

}  // namespace vorlix::engine::sql
