// Tables of the FROM lists and joins, for the type of a column.
#include "StatementContext.h"

namespace vorlix::engine::sql {

StatementContext::StatementContext(Backend backend, ColumnTypeLookup columnType, const NodeList& statement)
    : dialect_(backend), lookup_(std::move(columnType)) {
    collectTables(statement);
}

void StatementContext::collectTables(const NodeList& nodes) {
    const int n = int(nodes.size());
    for (int i = 0; i < n; ++i) {
        if (nodes[i].isGroup() || nodes[i].kind == NodeKind::Sequence)
            collectTables(nodes[i].children);
        if (!nodes[i].isWord("from") && !nodes[i].isWord("join"))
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
