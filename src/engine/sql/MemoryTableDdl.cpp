// Definitions of memory tables from their CREATE, CREATE INDEX and DROP statements.
#include "MemoryTableDdl.h"

#include "../EngineError.h"
#include "Dialect.h"
#include "Operands.h"

namespace vorlix::engine::sql {

namespace {

// Builds the definition from nodes laid out as TABLE, name, column group; the caller has already
// checked that a name follows `tableWord`. By this point the statement is known to concern a
// memory table, so malformed columns throw instead of yielding an empty result.
std::optional<MemoryTableChange> createTable(const NodeList& nodes, int tableWord) {
    MemoryTableChange change;
    change.kind = MemoryTableChange::CreateTable;
    change.table.name = stripMemoryPrefix(nodes[tableWord + 1].text);
    if (tableWord + 2 >= int(nodes.size()) || !nodes[tableWord + 2].isGroup())
        throw EngineError(SqlError, "CREATE TABLE " + change.table.name + " needs its columns");
    const NodeList& columns = nodes[tableWord + 2].children;
    for (const Span& item : commaItems(columns, 0, int(columns.size()))) {
        // Two adjacent commas also end up here, because commaItems reports the gap between them as
        // an empty item.
        if (item.second - item.first < 2)
            throw EngineError(SqlError,
                              "CREATE TABLE " + change.table.name + ": a column needs a name and a type");
        const QString type = columns[item.first + 1].text;
        const auto fieldType = programColumnType(type);
        if (!fieldType)
            throw EngineError(SqlError, QStringLiteral("Unknown column type %1").arg(type));
        FieldDef field{columns[item.first].text, *fieldType};
        // Only string columns carry a size, read from the group after the type: a type followed by
        // (40) gives 40. toInt answers 0 when the group does not hold a single integer.
        if (*fieldType == FieldType::String && item.first + 2 < item.second &&
            columns[item.first + 2].isGroup())
            field.size = printNodes(trimmed(columns[item.first + 2].children)).toInt();
        change.table.fields.push_back(field);
    }
    return change;
}

// Expects name, ON, table and field group in the four nodes after INDEX. Another shape, or a table
// that is not a memory table, gives an empty result, not an error. The change carries just the
// table name and this one index.
std::optional<MemoryTableChange> createIndex(const NodeList& nodes, int indexWord, bool unique) {
    const int name = indexWord + 1;
    // Checking the furthest position first makes the reads of the three nodes before it valid.
    if (name + 3 >= int(nodes.size()) || !nodes[name + 1].isWord("on") || !nodes[name + 3].isGroup())
        return {};
    if (!isMemoryTableName(nodes[name + 2].text))
        return {};
    MemoryTableChange change;
    change.kind = MemoryTableChange::CreateIndex;
    change.table.name = stripMemoryPrefix(nodes[name + 2].text);
    IndexDef index;
    // An index called PRIMARY, in upper or lower case, marks the primary key: its name is left
    // empty and it is unique even without the UNIQUE word.
    index.primary = nodes[name].text.compare(QLatin1String("primary"), Qt::CaseInsensitive) == 0;
    index.name = index.primary ? QString() : nodes[name].text;
    index.unique = unique || index.primary;
    const NodeList& fields = nodes[name + 3].children;
    for (const Span& item : commaItems(fields, 0, int(fields.size()))) {
        index.fields << fields[item.first].text;
        // `fields` and `descendingFields` run in parallel, one entry per item. DESC counts only
        // behind something else, so for (Name, Date DESC) the flags are false, true, and a lone
        // field called desc stays a field.
        index.descendingFields.push_back(item.second - item.first > 1 &&
                                         fields[item.second - 1].isWord("desc"));
    }
    change.table.indexes.push_back(index);
    return change;
}

std::optional<MemoryTableChange> dropTable(const NodeList& nodes) {
    // Five nodes are the least that hold DROP TABLE IF EXISTS and a name, which then stands at
    // index 4 instead of 2.
    const bool ifExists = nodes.size() >= 5 && nodes[2].isWord("if") && nodes[3].isWord("exists");
    const size_t name = ifExists ? 4 : 2;
    if (name >= nodes.size() || !isMemoryTableName(nodes[name].text))
        return {};
    MemoryTableChange change;
    change.kind = MemoryTableChange::DropTable;
    change.table.name = stripMemoryPrefix(nodes[name].text);
    change.ifExists = ifExists;
    return change;
}

}  // namespace

std::optional<MemoryTableChange> memoryTableChange(const NodeList& nodes) {
    // Three nodes are enough for every fixed index read below, including nodes[2] when UNIQUE
    // shifts the statement word by one.
    if (nodes.size() < 3)
        return {};
    if (nodes[0].isWord("drop") && nodes[1].isWord("table"))
        return dropTable(nodes);
    if (!nodes[0].isWord("create"))
        return {};
    const bool unique = nodes[1].isWord("unique");
    const int at = unique ? 2 : 1;
    if (nodes[at].isWord("index"))
        return createIndex(nodes, at, unique);
    // The name is tested before createTable runs, so an ordinary table never reaches the column
    // checks that throw.
    if (nodes[at].isWord("table") && at + 1 < int(nodes.size()) && isMemoryTableName(nodes[at + 1].text))
        return createTable(nodes, at);
    return {};
}

}  // namespace vorlix::engine::sql
