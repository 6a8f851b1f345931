// Table definitions as one connection knows them: catalogue tables from the
// "vorlix_catalog" table (id, name, definition as JSON), memory tables read back
// from the attached "mem" database's declared types and indexes. Entries are
// loaded on first use and dropped by invalidate() after any schema change; the
// generation number lets statements notice that their column types may be stale.
#pragma once

#include "../TableDef.h"

#include <QString>
#include <map>

struct sqlite3;

namespace vorlix::engine::sqlite {

inline constexpr const char* kCatalogTable = "vorlix_catalog";
inline constexpr const char* kMemorySchema = "mem";

class SchemaCache {
  public:
    struct CatalogEntry {
        int id = 0;
        TableDef def;
    };

    explicit SchemaCache(sqlite3* db) : db_(db) {}

    // Pointers stay valid until invalidate(); nullptr when there is no such table.
    const CatalogEntry* catalogEntry(const QString& name);
    const TableDef* memoryTable(const QString& bareName);
    // By SQLite schema ("main" or "mem") and table name.
    const TableDef* find(const QString& schema, const QString& table);
    // The table an index belongs to, searched in both schemas; empty when unknown.
    QString tableOfIndex(const QString& physicalIndex);

    void invalidate();
    quint64 generation() const { return generation_; }

  private:
    std::optional<TableDef> readMemoryTable(const QString& bareName);
    void readMemoryIndexes(TableDef& def);

    sqlite3* db_;
    std::map<QString, CatalogEntry> catalog_;  // keyed by lower-case name
    std::map<QString, TableDef> memory_;
    quint64 generation_ = 1;
};

}  // namespace vorlix::engine::sqlite
