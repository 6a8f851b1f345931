// Tables of the FROM lists and joins, for the type of a column.
#include "StatementContext.h"

namespace vorlix::engine::sql {

namespace {

// A FROM that separates operands, as in "IS NOT DISTINCT FROM A.X" or
// "EXTRACT(YEAR FROM A.X)", names no table: taken for one, its column would
// shadow the alias of that name.
bool isOperandFrom(const NodeList& nodes, int at, bool insideCall) {
    return nodes[at].isWord("from") && (insideCall || (at > 0 && nodes[at - 1].isWord("distinct")));
}

// A group right after a function's name holds its arguments.
bool isCallArguments(const NodeList& nodes, int at) {
    return nodes[at].isGroup() && at > 0 && nodes[at - 1].kind == NodeKind::Word && !isKeyword(nodes[at - 1]);
}

}  // namespace

StatementContext::StatementContext(Backend backend, ColumnTypeLookup columnType, const NodeList& statement)
    : dialect_(backend), lookup_(std::move(columnType)) {
    collectTables(statement, false);
}

void StatementContext::collectTables(const NodeList& nodes, bool insideCall) {
    const int n = int(nodes.size());
    for (int i = 0; i < n; ++i) {
        if (nodes[i].isGroup())
            collectTables(nodes[i].children, isCallArguments(nodes, i));
        else if (nodes[i].kind == NodeKind::Sequence)
            collectTables(nodes[i].children, insideCall);
        if ((!nodes[i].isWord("from") && !nodes[i].isWord("join")) || isOperandFrom(nodes, i, insideCall))
            continue;
        // "FROM A a, B AS b" or "JOIN A a"
        int k = i + 1;
        while (k < n && (nodes[k].kind == NodeKind::Word || nodes[k].kind == NodeKind::QuotedName) &&
               !isKeyword(nodes[k])) {
            const QString table = nodes[k].text;
            tables_.insert(table.toLower(), table);
            ++k;
            if (k < n && nodes[k].isWord("as"))
                ++k;
            if (k < n && nodes[k].kind == NodeKind::Word && !isKeyword(nodes[k])) {
                tables_.insert(nodes[k].text.toLower(), table);
                ++k;
            }
            if (!nodes[i].isWord("from") || k >= n || nodes[k].kind != NodeKind::Comma)
                break;
            ++k;
        }
    }
}

std::optional<FieldType> StatementContext::columnType(const QString& qualifier, const QString& column) const {
    if (!lookup_)
        return std::nullopt;
    if (!qualifier.isEmpty()) {
        const auto it = tables_.find(qualifier.toLower());
        return it == tables_.end() ? std::nullopt : lookup_(*it, column);
    }
    for (const QString& table : tables_) {
        if (auto type = lookup_(table, column))
            return type;
    }
    return std::nullopt;
}

}  // namespace vorlix::engine::sql
