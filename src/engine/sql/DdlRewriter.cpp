// CREATE TABLE and CREATE INDEX in the backend's terms.
#include "DdlRewriter.h"

#include "../EngineError.h"
#include "Operands.h"
#include "Translator.h"

namespace vorlix::engine::sql {

namespace {

// Takes the content of the parentheses, where an item reads as name, type and an optional size
// group; what follows in the item, such as NOT NULL, stays. Items are handled from last to first:
// "CHAR (30)" is two nodes and shrinks to one, which moves the nodes behind it, so the spans of
// items still to come remain right.
void rewriteColumnTypes(NodeList& columns, const Dialect& dialect) {
    const std::vector<Span> items = commaItems(columns, 0, int(columns.size()));
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const int typeAt = it->first + 1;
        // An item with no word after its first node has no type to translate.
        if (typeAt >= it->second || columns[typeAt].kind != NodeKind::Word)
            continue;
        const bool sized = typeAt + 1 < it->second && columns[typeAt + 1].isGroup();
        const QString size =
            sized ? printNodes(trimmed(columns[typeAt + 1].children)).remove(u' ') : QString();
        // Unlike a CAST, whose unknown type is left alone, an unknown word here stops the
        // statement.
        const auto fieldType = programColumnType(columns[typeAt].text);
        if (!fieldType)
            throw EngineError(SqlError, QStringLiteral("Unknown column type %1").arg(columns[typeAt].text));
        const QString type = dialect.columnType(*fieldType, size);
        const QString space = columns[typeAt].space;
        columns.erase(columns.begin() + typeAt, columns.begin() + typeAt + (sized ? 2 : 1));
        columns.insert(columns.begin() + typeAt, SqlNode::raw(type, space));
    }
}

void rewriteCreateTable(NodeList& nodes, int tableWord, const Dialect& dialect) {
    const int name = tableWord + 1;
    if (name >= int(nodes.size()))
        return;
    // Only the word TABLE changes here. The name node keeps its memory prefix.
    if (dialect.isPostgres() && isMemoryTableName(nodes[name].text))
        nodes[tableWord] = SqlNode::raw("TEMP TABLE", nodes[tableWord].space);
    if (name + 1 < int(nodes.size()) && nodes[name + 1].isGroup())
        rewriteColumnTypes(nodes[name + 1].children, dialect);
}

// CREATE [UNIQUE] INDEX Name ON Table (...): physical name "<Table>_<Name>"; SQLite
// wants the schema on the index name and none on the table.
void rewriteCreateIndex(NodeList& nodes, int indexWord, const Dialect& dialect) {
    const int name = indexWord + 1;
    if (name + 2 >= int(nodes.size()) || !nodes[name + 1].isWord("on"))
        throw EngineError(SqlError, QStringLiteral("CREATE INDEX needs a name and ON table"));
    // A reference into the list: the assignments below replace nodes in place and never insert or
    // erase, so it stays valid.
    SqlNode& table = nodes[name + 2];
    const bool memory = isMemoryTableName(table.text);
    const QString tableName = memory ? stripMemoryPrefix(table.text) : table.text;
    const bool primary = nodes[name].text.compare(QLatin1String("primary"), Qt::CaseInsensitive) == 0;
    // Index Primary on Items becomes Items_Primary, so two tables can each have an index called
    // Primary.
    const QString physical = tableName + '_' + nodes[name].text;
    QString indexName, tableText;
    if (dialect.isPostgres()) {
        // For a memory table the prefix goes inside the quotes and is part of the name, giving
        // "mem_items_primary".
        indexName = dialect.quotedName((memory ? QStringLiteral("mem_") : QString()) + physical);
        tableText = memory ? memoryTableName(tableName, Backend::PostgreSQL) : dialect.quotedName(tableName);
    } else {
        // Here the prefix is the schema and must stay outside the quotes: mem."Items_Primary".
        indexName = (memory ? QStringLiteral("mem.") : QString()) + dialect.quotedName(physical);
        tableText = dialect.quotedName(tableName);
    }
    nodes[name] = SqlNode::raw(indexName, nodes[name].space);
    table = SqlNode::raw(tableText, table.space);
    // Skipped when UNIQUE is already written, which would otherwise appear twice.
    if (primary && !(indexWord > 0 && nodes[indexWord - 1].isWord("unique")))
        nodes[indexWord] = SqlNode::raw("UNIQUE INDEX", nodes[indexWord].space);
}

}  // namespace

void rewriteDdl(NodeList& nodes, const Dialect& dialect) {
    if (nodes.size() < 2 || !nodes[0].isWord("create"))
        return;
    // Index of the word that names the kind of object, one further on when UNIQUE comes first.
    int at = 1;
    if (nodes[at].isWord("unique"))
        ++at;
    if (at >= int(nodes.size()))
        return;
    if (nodes[at].isWord("table"))
        rewriteCreateTable(nodes, at, dialect);
    else if (nodes[at].isWord("index"))
        rewriteCreateIndex(nodes, at, dialect);
}

}  // namespace vorlix::engine::sql
