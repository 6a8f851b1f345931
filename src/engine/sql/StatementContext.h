// What the rewrites of one statement share: the backend's spellings, the tables
// the statement reads (by name and alias, for column types) and the output
// names of its select lists (quoted names that keep their case).
#pragma once

#include "Dialect.h"
#include "SqlNode.h"
#include "Translator.h"

#include <QHash>
#include <QSet>

namespace vorlix::engine::sql {

class StatementContext {
  public:
    StatementContext(Backend backend, ColumnTypeLookup columnType, const NodeList& statement);

    const Dialect& dialect() const { return dialect_; }

    // The type of a column, qualified by a table name or alias or not at all.
    std::optional<FieldType> columnType(const QString& qualifier, const QString& column) const;

    void addOutputName(const QString& name) { outputNames_.insert(name.toLower()); }
    bool isOutputName(const QString& name) const { return outputNames_.contains(name.toLower()); }

  private:
    // `insideCall`: the nodes are a function's arguments.
    void collectTables(const NodeList& nodes, bool insideCall);

    Dialect dialect_;
    ColumnTypeLookup lookup_;
    QHash<QString, QString> tables_;  // lower-case alias or name -> table name as written
    QSet<QString> outputNames_;
};

}  // namespace vorlix::engine::sql
