#include "SchemaCache.h"

#include "SqliteDdl.h"
#include "SqliteStatement.h"
#include "SqliteTypes.h"

namespace vorlix::engine::sqlite {

const SchemaCache::CatalogEntry* SchemaCache::catalogEntry(const QString& name) {
    const QString key = name.toLower();
    if (const auto it = catalog_.find(key); it != catalog_.end())
        return &it->second;
    SqliteStatement q(db_, QStringLiteral("SELECT id, definition FROM %1 WHERE name = ?").arg(kCatalogTable),
                      nullptr);
    q.bind(0, name);
    if (!q.step())
        return nullptr;
    const int id = q.column(0).toInt();
    std::optional<TableDef> def = TableDef::fromJson(q.column(1).toString());
    // An unreadable definition throws instead of returning nullptr, so a damaged entry is not
    // mistaken for a table that does not exist.
    if (!def)
        throw EngineError(TableDamaged,
                          QStringLiteral("The catalogue entry of table %1 cannot be read").arg(name));
    // A std::map never moves its nodes, so pointers returned earlier survive this insertion.
    return &catalog_.emplace(key, CatalogEntry{id, std::move(*def)}).first->second;
}

const TableDef* SchemaCache::memoryTable(const QString& bareName) {
    const QString key = bareName.toLower();
    if (const auto it = memory_.find(key); it != memory_.end())
        return &it->second;
    std::optional<TableDef> def = readMemoryTable(bareName);
    return def ? &memory_.emplace(key, std::move(*def)).first->second : nullptr;
}

const TableDef* SchemaCache::find(const QString& schema, const QString& table) {
    if (schema == QLatin1String(kMemorySchema))
        return memoryTable(table);
    if (schema != u"main")
        return nullptr;
    const CatalogEntry* entry = catalogEntry(table);
    return entry ? &entry->def : nullptr;
}

QString SchemaCache::tableOfIndex(const QString& physicalIndex) {
    SqliteStatement q(
        db_,
        QStringLiteral("SELECT tbl_name FROM main.sqlite_master WHERE type = 'index' AND name = ?1 "
                       "UNION ALL SELECT tbl_name FROM %1.sqlite_master WHERE type = 'index' AND name = ?1")
            .arg(kMemorySchema),
        nullptr);
    // Both halves of the query use ?1, so one bind serves the two schemas.
    q.bind(0, physicalIndex);
    return q.step() ? q.column(0).toString() : QString();
}

void SchemaCache::invalidate() {
    catalog_.clear();
    memory_.clear();
    ++generation_;
}

std::optional<TableDef> SchemaCache::readMemoryTable(const QString& bareName) {
    SqliteStatement q(
        db_,
        QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?, '%1') ORDER BY cid")
            .arg(kMemorySchema),
        nullptr);
    TableDef def;
    SqliteStatement spelling(
        db_,
        QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name = ? "
                       "COLLATE NOCASE")
            .arg(kMemorySchema),
        nullptr);
    spelling.bind(0, bareName);
    if (!spelling.step())
        return std::nullopt;
    // The spelling stored at creation, not the caller's, goes into the definition and forms the
    // prefix that readMemoryIndexes() strips from index names.
    def.name = spelling.column(0).toString();
    q.bind(0, def.name);
    while (q.step()) {
        const QString name = q.column(0).toString();
        // createTableStatements() adds this column itself when a table has no AutoInc field, so it
        // must not show up as a field.
        if (name == QLatin1String(kRowIdColumn))
            continue;
        def.fields.push_back(fieldFromDeclaredType(name, q.column(1).toString(), q.column(2).toBool(),
                                                   q.column(3).toInt() > 0));
    }
    readMemoryIndexes(def);
    return def;
}

// Rebuilds the index list from SQLite's own description: the physical names
// give the index names, the key columns give fields, order and letter case.
void SchemaCache::readMemoryIndexes(TableDef& def) {
    // Origin 'c' keeps only indexes made by CREATE INDEX. SQLite numbers the newest index 0, so
    // descending seq gives the order of creation.
    SqliteStatement list(
        db_,
        QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?, '%1') WHERE origin = 'c' "
                       "ORDER BY seq DESC")
            .arg(kMemorySchema),
        nullptr);
    list.bind(0, def.name);
    QStringList nullsEqual;
    const QString prefix = def.name + u'_';
    while (list.step()) {
        QString name = list.column(0).toString();
        if (!name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        name = name.mid(prefix.size());
        // A companion index from nullsEqualStatement() is not a definition of its own. For table
        // Items, Items_Code yields the index Code, while the same name with the suffix only notes
        // Code in nullsEqual.
        if (name.endsWith(QLatin1String(kUniqueSuffix))) {
            nullsEqual << name.chopped(int(qstrlen(kUniqueSuffix)));
            continue;
        }
        IndexDef index;
        index.primary = name == QLatin1String(kPrimaryIndexName);
        index.name = index.primary ? QString() : name;
        index.unique = list.column(1).toBool();
        SqliteStatement keys(db_,
                             QStringLiteral("SELECT name, \"desc\", coll FROM pragma_index_xinfo(?, '%1') "
                                            "WHERE key = 1 ORDER BY seqno")
                                 .arg(kMemorySchema),
                             nullptr);
        keys.bind(0, prefix + name);
        while (keys.step()) {
            index.fields << keys.column(0).toString();
            index.descendingFields.push_back(keys.column(1).toBool());
            // One key column with another collation marks the whole index: a key of a number and a
            // case-insensitive text reports BINARY for the number and still counts.
            index.caseInsensitive = index.caseInsensitive || keys.column(2).toString() != u"BINARY";
        }
        if (std::find(index.descendingFields.begin(), index.descendingFields.end(), true) ==
            index.descendingFields.end())
            index.descendingFields.clear();  // all ascending reads as no flags, as definitions write it
        // The primary index goes to the front, whatever its place in the order of creation.
        if (index.primary)
            def.indexes.insert(def.indexes.begin(), index);
        else
            def.indexes.push_back(index);
    }
    for (IndexDef& index : def.indexes)
        if (nullsEqual.contains(index.primary ? QString::fromLatin1(kPrimaryIndexName) : index.name,
                                Qt::CaseInsensitive))
            index.unique = true;
}

}  // namespace vorlix::engine::sqlite
