// The company's table definitions on the server: the catalogue table
// "vorlix_catalog" for company tables, and the connection's TEMP tables for
// memory tables. Memory tables made by createTable keep their exact definition;
// those made by SQL are described from the server's column types.
#pragma once

#include "PgLink.h"

#include "../TableDef.h"

#include <QHash>
#include <optional>

namespace vorlix::engine::postgres {

class PgCatalog {
public:
    explicit PgCatalog(PgLink& link) : link_(link) {}

    // Creates the "ci" collation and the catalogue table when missing. Throws EngineError.
    void ensureSchema();

    static QString physicalName(const QString& name);

    void create(const TableDef& def);
    void drop(const QString& name);  // TableNotFound when absent
    QStringList names();
    std::optional<TableDef> definition(const QString& name);
    int id(const QString& name);  // memory tables: negative ids of this connection
    // A memory table made by create() and still the one made: its row ids may be given by the session.
    bool madeHere(const QString& name);

    // Has what this session remembers of the tables (the company tables' definitions
    // and ids, the memory tables made by create()) read from the server again at
    // its next use: SQL may have created or dropped a table, or a rollback undone it.
    void forget();
    // Changes whenever definition() may answer differently for a table it knew.
    quint64 generation() const { return generation_; }
    // Changes whenever a table may have been made again with other columns
    // (not when one is made here again as it was made here before): the
    // server may then refuse a statement prepared over it.
    quint64 remakes() const { return remakes_; }

    // The definition of the table with this server OID (result columns), cached.
    std::optional<TableDef> definitionOfOid(Oid oid);
    // Its column `attribute` (from 1) without a copy of the table; nullopt for
    // a column of no table known here.
    std::optional<FieldDef> columnOfOid(Oid oid, int attribute);
    // A column as its definition spells it; the column itself when unknown.
    QString fieldSpelling(const QString& relation, const QString& column);

private:
    struct MemoryTable {
        Oid oid = InvalidOid;
        TableDef def;
        bool known = true;  // exists as made, with no SQL run since that could have dropped it
    };

    Oid memoryTableOid(const QString& name);  // InvalidOid when absent
    TableDef describeColumns(Oid oid, const QString& name);
    struct CatalogueEntry {
        int id = 0;
        TableDef def;
    };
    // The company table's entry, the whole catalogue read once per session and
    // again when a name is missing (another session may have created the table).
    const CatalogueEntry* catalogueEntry(const QString& name);
    void readCatalogue();
    std::optional<TableDef> catalogueDefinition(const QString& name);
    std::optional<TableDef> remember(const QString& relation, std::optional<TableDef> def);
    void runInTransaction(const QStringList& statements, const QString& sql, const QVariantList& params);

    PgLink& link_;
    QHash<QString, MemoryTable> memoryTables_;  // by lower-case name
    QHash<QString, int> memoryIds_;             // by lower-case name, kept across drops
    QHash<Oid, std::optional<TableDef>> byOid_;
    std::optional<QHash<QString, CatalogueEntry>> catalogue_;  // by lower-case name
    quint64 generation_ = 1;
    quint64 remakes_ = 1;
    QHash<QString, TableDef> shapesMadeHere_;  // by physical name, the definition create() last gave
    QHash<QString, TableDef> byRelation_;       // definitions seen, by relation name, for error messages
};

}  // namespace vorlix::engine::postgres
