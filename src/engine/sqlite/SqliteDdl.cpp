/*
 * Builds the SQL text that creates a table and its indexes, without running it.
 * createTableStatements() puts CREATE TABLE first, then the indexes in definition order, each
 * unique one followed by a second, partial index when its key may hold a Null. SchemaCache reads
 * memory tables back by taking the index names apart again, so the naming here and the parsing
 * there must change together.
 */
#include "SqliteDdl.h"

#include "../EngineError.h"
#include "SqliteTypes.h"
#include "UnicodeFunctions.h"

namespace vorlix::engine::sqlite {

namespace {

const FieldDef* autoIncField(const TableDef& def) {
    for (const FieldDef& f : def.fields)
        if (f.type == FieldType::AutoInc)
            return &f;
    return nullptr;
}

QString columnSql(const FieldDef& f, const FieldDef* rowIdField) {
    QString sql = quoteName(f.name) + u' ' + declaredType(f);
    // The test compares addresses, so rowIdField must point into the same field list as f.
    // AUTOINCREMENT keeps the ids of deleted rows from being given out again.
    if (&f == rowIdField)
        return sql + QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    return f.required ? sql + QStringLiteral(" NOT NULL") : sql;
}

const FieldDef& indexField(const TableDef& def, const IndexDef& index, const QString& name) {
    const FieldDef* f = def.field(name);
    // Thrown while the text is still being built, so createTable() fails before it has run any
    // statement.
    if (!f)
        throw EngineError(SqlError, QStringLiteral("Index %1 of table %2 names the unknown field %3")
                                        .arg(index.name, def.name, name));
    return *f;
}

// A field that may hold a Null: neither required nor filled in by the engine.
bool mayBeNull(const FieldDef& f) { return !f.required && f.type != FieldType::AutoInc; }

QString collation(const IndexDef& index, const FieldDef& f) {
    // Fields that are not text keep the default collation even in a case-insensitive index.
    return index.caseInsensitive && isTextType(f.type) ? QStringLiteral(" COLLATE %1").arg(kNoCaseCollation)
                                                       : QString();
}

QString indexStatement(const TableDef& def, const IndexDef& index, const QString& schema,
                       const QString& table, bool unique) {
    QStringList terms;
    for (int i = 0; i < index.fields.size(); ++i) {
        const FieldDef& f = indexField(def, index, index.fields[i]);
        terms << quoteName(f.name) + collation(index, f) +
                     (index.descending(i) ? QStringLiteral(" DESC") : QString());
    }
    return QStringLiteral("CREATE %1INDEX %2.%3 ON %4 (%5)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoteName(schema),
             quoteName(physicalIndexName(table, index)), quoteName(table), terms.join(QStringLiteral(", ")));
}

// SQLite lets rows share a unique key that holds a Null; keys with Nulls are
// equal here, as the company files have always had them. This index checks
// that among the rows whose key holds one, Nulls compared as one value; only
// those rows are written to it.
QString nullsEqualStatement(const TableDef& def, const IndexDef& index, const QString& schema,
                            const QString& table) {
    QStringList terms, nullable;
    for (const QString& name : index.fields) {
        const FieldDef& f = indexField(def, index, name);
        // An empty blob equals no text or number in SQLite, so a Null does not collide with an
        // empty string or 0.
        terms << QStringLiteral("IFNULL(%1, X'')").arg(quoteName(f.name)) + collation(index, f);
        if (mayBeNull(f))
            nullable << quoteName(f.name) + QStringLiteral(" IS NULL");
    }
    // Needs at least one nullable field, or the WHERE clause would be empty; the caller checks
    // allRequired() first. With key (A, B) and B optional, a second row (1, Null) passes the
    // ordinary unique index and is refused here, while (1, 2) is never entered.
    return QStringLiteral("CREATE UNIQUE INDEX %1.%2 ON %3 (%4) WHERE %5")
        .arg(quoteName(schema), quoteName(physicalIndexName(table, index) + kUniqueSuffix), quoteName(table),
             terms.join(QStringLiteral(", ")), nullable.join(QStringLiteral(" OR ")));
}

bool allRequired(const TableDef& def, const IndexDef& index) {
    for (const QString& name : index.fields)
        if (mayBeNull(indexField(def, index, name)))
            return false;
    return true;
}

}  // namespace

QString quoteName(const QString& name) {
    if (!name.contains(u'"')) {  // every name the program gives: one string, built in place
        QString quoted;
        quoted.reserve(name.size() + 2);
        quoted.append(u'"').append(name).append(u'"');
        return quoted;
    }
    QString quoted = name;
    // Doubling escapes an embedded quote: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString physicalIndexName(const QString& table, const IndexDef& index) {
    // Index names share one namespace per schema in SQLite, so the table prefix lets two tables
    // each have an index of the same name.
    return table + u'_' + (index.primary ? QString::fromLatin1(kPrimaryIndexName) : index.name);
}

QString rowIdColumnOf(const TableDef& def) {
    const FieldDef* f = autoIncField(def);
    return f ? f->name : QString::fromLatin1(kRowIdColumn);
}

QStringList createTableStatements(const TableDef& def, const QString& schema, const QString& table) {
    const FieldDef* rowIdField = autoIncField(def);
    QStringList columns;
    for (const FieldDef& f : def.fields)
        columns << columnSql(f, rowIdField);
    // An INTEGER PRIMARY KEY is the rowid itself and keeps its values through VACUUM, which may
    // renumber an undeclared rowid.
    if (!rowIdField)
        columns << quoteName(kRowIdColumn) + QStringLiteral(" INTEGER PRIMARY KEY");
    QStringList statements{QStringLiteral("CREATE TABLE %1.%2 (%3)")
                               .arg(quoteName(schema), quoteName(table), columns.join(QStringLiteral(", ")))};
    for (const IndexDef& index : def.indexes) {
        // A primary index is unique even when its own unique flag is not set.
        const bool unique = index.primary || index.unique;
        statements << indexStatement(def, index, schema, table, unique);
        if (unique && !allRequired(def, index))
            statements << nullsEqualStatement(def, index, schema, table);
    }
    return statements;
}

}  // namespace vorlix::engine::sqlite
