// Backend spellings of literals, types and names.
#include "Dialect.h"

#include "../postgres/PgDdl.h"
#include "../sqlite/SqliteTypes.h"

#include <QSet>

namespace vorlix::engine::sql {

namespace {

// PostgreSQL reserved words that the program never writes as keywords, so that a
// column of that name must be quoted there.
const QSet<QString>& postgresReservedNames() {
    // Entries must be in lower case, because identifier() lowers a word before looking it up. The
    // set is built on the first call and shared by later ones.
    static const QSet<QString> words{"analyse",
                                     "analyze",
                                     "array",
                                     "asymmetric",
                                     "authorization",
                                     "binary",
                                     "both",
                                     "check",
                                     "collation",
                                     "column",
                                     "concurrently",
                                     "constraint",
                                     "current_catalog",
                                     "current_role",
                                     "current_schema",
                                     "current_user",
                                     "default",
                                     "deferrable",
                                     "do",
                                     "fetch",
                                     "foreign",
                                     "freeze",
                                     "grant",
                                     "ilike",
                                     "initially",
                                     "isnull",
                                     "lateral",
                                     "leading",
                                     "limit",
                                     "notnull",
                                     "offset",
                                     "only",
                                     "overlaps",
                                     "placing",
                                     "primary",
                                     "references",
                                     "returning",
                                     "session_user",
                                     "similar",
                                     "symmetric",
                                     "tablesample",
                                     "trailing",
                                     "user",
                                     "variadic",
                                     "verbose",
                                     "window"};
    return words;
}

}  // namespace

// The SQLite digits agree with castType(), which casts a Boolean to INTEGER there.
QString Dialect::boolLiteral(bool value) const {
    if (isPostgres())
        return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Neither collation is built into its engine, so it has to exist in the PostgreSQL database, or be
// registered on the SQLite connection, before a statement names it.
QString Dialect::noCaseCollation() const {
    return isPostgres() ? QStringLiteral("ci") : QStringLiteral("VORLIX_NOCASE");
}

// Compares the whole word without regard to case, so "money" and "Decimal" both give Currency. A
// size must be split off by the caller: "CHAR(30)" as one word would give nullopt.
std::optional<FieldType> programColumnType(const QString& type) {
    const QString t = type.toUpper();
    if (t == "CHAR" || t == "VARCHAR")
        return FieldType::String;
    if (t == "INT" || t == "INTEGER")
        return FieldType::Integer;
    if (t == "SMALLINT")
        return FieldType::Smallint;
    if (t == "MONEY" || t == "NUMERIC" || t == "DECIMAL" || t == "CURRENCY")
        return FieldType::Currency;
    if (t == "FLOAT" || t == "DOUBLE" || t == "REAL")
        return FieldType::Float;
    if (t == "DATE")
        return FieldType::Date;
    if (t == "BOOLEAN" || t == "BOOL")
        return FieldType::Boolean;
    if (t == "MEMO" || t == "TEXT")
        return FieldType::Memo;
    if (t == "BLOB" || t == "GRAPHIC")
        return FieldType::Graphic;
    return std::nullopt;
}

// AutoInc becomes a plain Integer, so the column does not number itself. An empty size, or one
// that is not a single number such as "10,2", converts to 0.
QString Dialect::columnType(FieldType type, const QString& size) const {
    // Memory tables are typed exactly as the backends type company tables.
    const FieldDef field{QString(), type == FieldType::AutoInc ? FieldType::Integer : type, size.toInt(), false};
    return isPostgres() ? postgres::columnType(field) : sqlite::declaredType(field);
}

QString Dialect::castType(FieldType type, const QString& size) const {
    // PostgreSQL casts share the column spellings except for Memo, so a change to its column types
    // also changes what CAST writes.
    if (isPostgres())
        return type == FieldType::Memo ? QStringLiteral("TEXT") : columnType(type, size);
    // SQLite has no date or fixed-width text type: a CAST to one would turn the
    // value into a number, so these stay text there.
    switch (type) {
        // The size is not used on this path: CAST(x AS CHAR(5)) becomes a cast to TEXT and does
        // not shorten the value.
        case FieldType::String:
        case FieldType::Date:
        case FieldType::Memo:
            return QStringLiteral("TEXT");
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::AutoInc:
        case FieldType::Boolean:
            return QStringLiteral("INTEGER");
        case FieldType::Float:
        // A cast to Currency gives a floating-point number on SQLite, not a fixed four-decimal
        // one.
        case FieldType::Currency:
            return QStringLiteral("REAL");
        case FieldType::Graphic:
            return QStringLiteral("BLOB");
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a new FieldType is not handled.
    return {};
}

// PostgreSQL folds unquoted names to lower case but takes quoted ones literally. The word is
// therefore lowered before it is quoted: User becomes "user" and still finds the same column as an
// unquoted spelling would.
QString Dialect::identifier(const QString& word) const {
    if (isPostgres() && postgresReservedNames().contains(word.toLower()))
        return '"' + word.toLower() + '"';
    return word;
}

// Lowering on PostgreSQL makes a quoted name match columns created through this same method or
// without quotes; SQLite ignores case in names, so the text stays. A quote inside the name is
// doubled, so a"b becomes "a""b".
QString Dialect::quotedName(const QString& name, bool keepCase) const {
    const QString n = isPostgres() && !keepCase ? name.toLower() : name;
    return '"' + QString(n).replace(u'"', QLatin1String("\"\"")) + '"';
}

}  // namespace vorlix::engine::sql
