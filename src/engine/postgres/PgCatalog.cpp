/*
 * Keeps the table definitions of the server and of this session in step. Company tables are found
 * through catalogueEntry(), which holds the whole catalogue in memory; for memory tables
 * memoryTableOid() tells whether the definition given to create() still describes the table.
 * Changes run through runInTransaction(), so that a company table and its catalogue row appear or
 * vanish together. The two counters tell holders of definitions and prepared statements when to
 * look again. ensureSchema() has to run before anything that uses vorlix_catalog.
 */
#include "PgCatalog.h"

#include "PgDdl.h"

#include "../sql/Translator.h"

namespace vorlix::engine::postgres {

namespace {

const QString kMemoryRelationPrefix = QStringLiteral("mem_");

QString catalogueName(const QString& name) { return normaliseTableName(name); }

QString memoryKey(const QString& name) { return sql::stripMemoryPrefix(name).toLower(); }

// The relation name the server knows a table by (unquoted, lower case).
QString relationName(const QString& name)
{
    // \Memory\Stock gives mem_stock; definitionOfOid() undoes this by cutting the same prefix off.
    return sql::isMemoryTableName(name) ? kMemoryRelationPrefix + memoryKey(name) : catalogueName(name).toLower();
}

[[noreturn]] void notFound(const QString& name)
{
    throw EngineError(TableNotFound, QStringLiteral("Table '%1' does not exist").arg(name));
}

}  // namespace

// The lock taken by the first statement lasts until the transaction ends, so a second session
// waits there and then finds everything made, which IF NOT EXISTS passes over.
void PgCatalog::ensureSchema()
{
    // A company that has its catalogue has its collation too (the catalogue's
    // names use it). Asking is far cheaper than creating what exists, which
    // costs the server milliseconds in every session.
    const PgResult made = link_.query("SELECT to_regclass('vorlix_catalog') IS NOT NULL");
    if (PQgetvalue(made.get(), 0, 0)[0] == 't')
        return;
    // Two sessions opening a new company at once must not race on the creation.
    runInTransaction({"SELECT pg_advisory_xact_lock(0, 0)",
                      QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = 'und-u-ks-level2', "
                                     "deterministic = false)")
                          .arg(kNoCaseCollation),
                      QStringLiteral("CREATE TABLE IF NOT EXISTS vorlix_catalog (id serial PRIMARY KEY, "
                                     "name text COLLATE %1 NOT NULL UNIQUE, definition text NOT NULL)")
                          .arg(kNoCaseCollation)},
                     {}, {});
}

QString PgCatalog::physicalName(const QString& name)
{
    return sql::isMemoryTableName(name) ? sql::memoryTableName(name, Backend::PostgreSQL)
                                        : quoteName(catalogueName(name));
}

void PgCatalog::create(const TableDef& def)
{
    const QStringList ddl = createTableStatements(def, physicalName(def.name), relationName(def.name),
                                                  sql::isMemoryTableName(def.name));
    ++generation_;
    byOid_.clear();
    // Compared with the definition last given for this physical name: a table dropped and made
    // again alike adds nothing to remakes_ here, while a first creation or a changed column adds
    // one. drop() leaves the old shape in place for this.
    const auto before = shapesMadeHere_.constFind(physicalName(def.name));
    if (before == shapesMadeHere_.cend() || !(*before == def))
        ++remakes_;
    shapesMadeHere_.insert(physicalName(def.name), def);
    if (sql::isMemoryTableName(def.name)) {
        runInTransaction(ddl, {}, {});
        memoryTables_.remove(memoryKey(def.name));  // the new table's oid is asked for, not remembered
        memoryTables_[memoryKey(def.name)] = {memoryTableOid(def.name), def, true};
        return;
    }
    // Stored under the normalised name, which is what drop() deletes by. The cached catalogue goes
    // before the transaction starts, so the next lookup asks the server whether it commits or
    // fails.
    TableDef stored = def;
    stored.name = catalogueName(def.name);
    catalogue_.reset();
    runInTransaction(ddl, "INSERT INTO vorlix_catalog (name, definition) VALUES ($1, $2)",
                     {stored.name, stored.toJson()});
}

// Looks for the table before sending DROP, so that a missing one gives TableNotFound without a
// server error, which would abort a surrounding transaction.
void PgCatalog::drop(const QString& name)
{
    ++generation_;
    byOid_.clear();
    byRelation_.remove(relationName(name));
    if (sql::isMemoryTableName(name)) {
        if (memoryTableOid(name) == InvalidOid)
            notFound(name);
        link_.exec("DROP TABLE " + physicalName(name));
        memoryTables_.remove(memoryKey(name));
        return;
    }
    if (!catalogueDefinition(name))
        notFound(name);
    catalogue_.reset();
    runInTransaction({"DROP TABLE " + physicalName(name)}, "DELETE FROM vorlix_catalog WHERE name = $1",
                     {catalogueName(name)});
}

QStringList PgCatalog::names()
{
    const PgResult r = link_.query("SELECT name FROM vorlix_catalog ORDER BY name");
    QStringList out;
    for (int row = 0; row < PQntuples(r.get()); ++row)
        out << QString::fromUtf8(PQgetvalue(r.get(), row, 0));
    return out;
}

std::optional<TableDef> PgCatalog::definition(const QString& name)
{
    if (!sql::isMemoryTableName(name))
        return catalogueDefinition(name);
    const Oid oid = memoryTableOid(name);
    if (oid == InvalidOid)
        return std::nullopt;
    // The made definition holds only while the oid is the same. A table dropped and made again by
    // SQL under this name has another oid, so its columns are read from the server instead.
    const auto made = memoryTables_.constFind(memoryKey(name));
    if (made != memoryTables_.cend() && made->oid == oid)
        return remember(relationName(name), made->def);
    return remember(relationName(name), describeColumns(oid, name));
}

int PgCatalog::id(const QString& name)
{
    if (sql::isMemoryTableName(name)) {
        if (memoryTableOid(name) == InvalidOid)
            notFound(name);
        const QString key = memoryKey(name);
        // The first memory table gets -1, the second -2. Entries are never removed, so no number
        // is given twice and a table made again keeps its id. The serial ids of company tables are
        // positive and cannot meet these.
        if (!memoryIds_.contains(key))
            memoryIds_.insert(key, -int(memoryIds_.size() + 1));
        return memoryIds_.value(key);
    }
    const CatalogueEntry* entry = catalogueEntry(name);
    if (entry == nullptr)
        notFound(name);
    return entry->id;
}

bool PgCatalog::madeHere(const QString& name)
{
    if (!sql::isMemoryTableName(name))
        return false;
    const Oid oid = memoryTableOid(name);
    const auto made = memoryTables_.constFind(memoryKey(name));
    return oid != InvalidOid && made != memoryTables_.cend() && made->oid == oid;
}

// An answer of "no definition" is cached too, so an unknown table costs its queries once, until
// create(), drop() or forget() clears byOid_.
std::optional<TableDef> PgCatalog::definitionOfOid(Oid oid)
{
    if (const auto cached = byOid_.constFind(oid); cached != byOid_.cend())
        return *cached;
    const PgResult r = link_.query("SELECT relname, relpersistence = 't' FROM pg_class WHERE oid = $1", {qint64(oid)});
    std::optional<TableDef> def;
    if (PQntuples(r.get()) == 1) {
        // The relation name is turned back into the program's: mem_stock loses its prefix and
        // becomes \Memory\stock, which definition() takes for a memory table. A temporary table
        // without the prefix stays unknown.
        const QString relation = QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
        const bool temporary = PQgetvalue(r.get(), 0, 1)[0] == 't';
        if (!temporary)
            def = catalogueDefinition(relation);
        else if (relation.startsWith(kMemoryRelationPrefix))
            def = definition("\\Memory\\" + relation.mid(kMemoryRelationPrefix.size()));
    }
    byOid_.insert(oid, def);
    return def;
}

std::optional<FieldDef> PgCatalog::columnOfOid(Oid oid, int attribute)
{
    auto known = byOid_.constFind(oid);
    if (known == byOid_.cend()) {
        definitionOfOid(oid);  // read and cached
        // The earlier iterator is the old end and cannot be used after the insert.
        known = byOid_.constFind(oid);
    }
    // Columns are created in definition order and never altered; the hidden row id comes last.
    if (!*known || attribute < 1 || attribute > int((*known)->fields.size()))
        return std::nullopt;
    // Attribute 1 is fields[0]. With three fields, a hidden row id would be attribute 4 and has
    // been turned away above.
    return (*known)->fields[attribute - 1];
}

// The catalogue lookup is made for its side effect: remember() files the definition in
// byRelation_, where it is then looked for.
QString PgCatalog::fieldSpelling(const QString& relation, const QString& column)
{
    // Called while reporting an error: an aborted transaction allows no query.
    if (!byRelation_.contains(relation) && !link_.transactionFailed() && !relation.startsWith(kMemoryRelationPrefix))
        catalogueDefinition(relation);
    const auto def = byRelation_.constFind(relation);
    const FieldDef* f = def != byRelation_.cend() ? def->field(column) : nullptr;
    return f ? f->name : column;
}

void PgCatalog::forget()
{
    // Made definitions are kept and only marked for checking. If memoryTableOid() finds the same
    // oid again, the exact definition serves once more instead of one guessed from column types.
    for (MemoryTable& t : memoryTables_)
        t.known = false;
    ++generation_;
    ++remakes_;
    byOid_.clear();
    catalogue_.reset();
}

// TEMP tables belong to this session alone, so one made here stays as it is
// until this session's SQL or a rollback changes it.
Oid PgCatalog::memoryTableOid(const QString& name)
{
    const auto made = memoryTables_.find(memoryKey(name));
    if (made != memoryTables_.end() && made->known)
        return made->oid;
    // to_regclass yields null for an absent table instead of an error, which would abort an open
    // transaction.
    const PgResult r = link_.query("SELECT to_regclass($1)::oid", {physicalName(name)});
    const Oid oid = PQgetisnull(r.get(), 0, 0) ? InvalidOid : Oid(QByteArray(PQgetvalue(r.get(), 0, 0)).toUInt());
    // The same oid shows that this is still the table create() made, so later calls skip the query
    // until forget().
    if (made != memoryTables_.end() && made->oid == oid)
        made->known = true;
    return oid;
}

TableDef PgCatalog::describeColumns(Oid oid, const QString& name)
{
    const PgResult r = link_.query(
        "SELECT attname, format_type(atttypid, atttypmod), attnotnull, attidentity <> '' FROM pg_attribute "
        "WHERE attrelid = $1 AND attnum > 0 AND NOT attisdropped ORDER BY attnum",
        {qint64(oid)});
    TableDef def;
    def.name = name;
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        FieldDef f;
        f.name = QString::fromUtf8(PQgetvalue(r.get(), row, 0));
        if (f.name == kRowIdColumn)
            continue;
        f.type = fieldTypeOfColumn(QString::fromUtf8(PQgetvalue(r.get(), row, 1)), PQgetvalue(r.get(), row, 3)[0] == 't',
                                   &f.size);
        // An identity column is NOT NULL by nature; calling it required would demand a value that
        // the server supplies.
        f.required = PQgetvalue(r.get(), row, 2)[0] == 't' && f.type != FieldType::AutoInc;
        def.fields.push_back(f);
    }
    return def;
}

void PgCatalog::readCatalogue()
{
    const PgResult r = link_.query("SELECT id, name, definition FROM vorlix_catalog");
    // Filled apart from catalogue_, so that a definition that cannot be read throws and leaves the
    // earlier catalogue as it was.
    QHash<QString, CatalogueEntry> entries;
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        const QString name = QString::fromUtf8(PQgetvalue(r.get(), row, 1));
        std::optional<TableDef> def = TableDef::fromJson(QString::fromUtf8(PQgetvalue(r.get(), row, 2)));
        if (!def)
            throw EngineError(TableDamaged, QStringLiteral("The definition of table '%1' cannot be read").arg(name));
        entries.insert(name.toLower(), {QByteArray(PQgetvalue(r.get(), row, 0)).toInt(), *def});
    }
    catalogue_ = std::move(entries);
    ++generation_;  // another session may have changed a table since the last read
    ++remakes_;
}

const PgCatalog::CatalogueEntry* PgCatalog::catalogueEntry(const QString& name)
{
    const QString key = catalogueName(name).toLower();
    // The first pass uses the catalogue at hand, the second reads it afresh. A name that does not
    // exist thus costs a full read at each lookup, and two when nothing was cached. The pointer
    // returned lies inside catalogue_ and is good only until that is read again or reset.
    for (bool reread : {false, true}) {
        if (reread || !catalogue_)
            readCatalogue();
        if (const auto found = catalogue_->constFind(key); found != catalogue_->cend())
            return &*found;
    }
    return nullptr;
}

std::optional<TableDef> PgCatalog::catalogueDefinition(const QString& name)
{
    const CatalogueEntry* entry = catalogueEntry(name);
    if (entry == nullptr)
        return std::nullopt;
    return remember(relationName(name), entry->def);
}

std::optional<TableDef> PgCatalog::remember(const QString& relation, std::optional<TableDef> def)
{
    if (def)
        byRelation_.insert(relation, *def);
    return def;
}

// Runs the statements in order, then the parameterised one if there is any. In a transaction that
// is already open it neither commits nor rolls back, so after an error the rollback is up to the
// caller.
void PgCatalog::runInTransaction(const QStringList& statements, const QString& sql, const QVariantList& params)
{
    const bool own = !link_.inTransaction();
    if (own)
        link_.exec("BEGIN");
    try {
        for (const QString& statement : statements)
            link_.exec(statement);
        if (!sql.isEmpty())
            link_.query(sql, params);
        if (own)
            link_.exec("COMMIT");
    } catch (...) {
        // The failure may have ended the transaction already, hence the second test. The
        // rollback's own result is ignored, so that the caller sees the first error.
        if (own && link_.inTransaction())
            PgResult(PQexec(link_.handle(), "ROLLBACK"));
        throw;
    }
}

}  // namespace vorlix::engine::postgres
