// The spellings that differ between the backends: literals, type names,
// collations and identifiers. Everything the translator writes that is not
// copied from the statement comes from here.
#pragma once

#include "../Connection.h"

#include <QString>
#include <optional>

namespace vorlix::engine::sql {

// The field type of a column or CAST type the program writes ("CHAR", "int",
// "money", "NUMERIC", "MEMO", ...); nullopt when unknown.
std::optional<FieldType> programColumnType(const QString& type);

class Dialect {
  public:
    explicit Dialect(Backend backend) : backend_(backend) {}
    Backend backend() const { return backend_; }
    bool isPostgres() const { return backend_ == Backend::PostgreSQL; }

    QString boolLiteral(bool value) const;
    QString noCaseCollation() const;  // the collation name after COLLATE

    // A column type of CREATE TABLE in the backend's spelling; `size` is the
    // length of a String ("" for none).
    QString columnType(FieldType type, const QString& size) const;
    // The target type of CAST in the backend's spelling.
    QString castType(FieldType type, const QString& size) const;

    // A plain identifier of the program: unchanged, except PostgreSQL reserved words, quoted.
    QString identifier(const QString& word) const;
    // A quoted or bracketed name of a column or table. Aliases keep their case.
    QString quotedName(const QString& name, bool keepCase = false) const;

  private:
    Backend backend_;
};

}  // namespace vorlix::engine::sql
