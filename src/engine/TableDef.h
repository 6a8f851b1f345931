// Table definitions in the company data model's vocabulary: typed fields with
// a size (strings) and a required flag, a primary index and named indexes with
// unique, case-insensitive and per-field descending options. Backends turn a
// definition into DDL; the definition is also kept in the database's catalogue
// so that cursors know every field's type.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlix::engine {

enum class FieldType { String, Smallint, Integer, AutoInc, Boolean, Float, Currency, Date, Memo, Graphic };

QString fieldTypeName(FieldType t);  // "String", "Smallint", ...
std::optional<FieldType> fieldTypeFromName(const QString& name);  // case-insensitive; nullopt when unknown

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;  // String(n) only: values are cut to n characters on write
    bool required = false;
    bool operator==(const FieldDef&) const = default;
};

struct IndexDef {
    QString name;  // empty for the primary index
    QStringList fields;
    bool primary = false;
    bool unique = false;           // a primary index is always unique
    bool caseInsensitive = false;  // applies to its String fields
    // Per-field descending flags; empty means all ascending. descending(i) reads it.
    std::vector<bool> descendingFields;
    bool descending(int i) const { return i < int(descendingFields.size()) && descendingFields[i]; }
    bool operator==(const IndexDef&) const = default;
};

struct TableDef {
    QString name;  // "GLAccnt": no extension, the spelling of the data model
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;  // primary first when present
    bool operator==(const TableDef&) const = default;

    const FieldDef* field(const QString& name) const;  // case-insensitive; nullptr when absent
    const IndexDef* index(const QString& name) const;  // case-insensitive; "" finds the primary index
    const IndexDef* primaryIndex() const;
    int fieldIndex(const QString& name) const;  // -1 when absent

    // Small builder helpers so that table definitions read like the data model.
    TableDef& str(const QString& n, int size, bool required = false);
    TableDef& add(const QString& n, FieldType t, bool required = false);
    TableDef& primary(const QStringList& fields);
    TableDef& idx(const QString& n, const QStringList& fields, bool unique = false, bool caseInsensitive = false,
                  std::vector<bool> descending = {});

    QString toJson() const;
    static std::optional<TableDef> fromJson(const QString& json);
};

// Strips a ".DAT" extension (any case) and a leading "\Memory\" prefix is kept as is.
QString normaliseTableName(const QString& name);

}  // namespace vorlix::engine
