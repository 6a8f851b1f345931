// Translation of the program's SQL dialect into SQLite's or PostgreSQL's.
// The program writes one dialect: trailing "TOP n", IF(c THEN a ELSE b), "+"
// between strings, "\Memory\X" table names, SELECT ... INTO "\Memory\X",
// ORDER BY ... NOCASE, EXTRACT(YEAR|MONTH FROM d), TRUNC, CAST to CHAR(n)/int/
// money, [Bracketed Names], true/false, default names of unaliased aggregates
// ("SUM OF Owing"), HAVING and GROUP BY on output names and ":name" parameters.
// Parameters become "?" in order; values are never pasted into the text.
#pragma once

#include "../Connection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vorlix::engine::sql {

// What the translator may ask about the schema: the type of a column named in
// the statement (any table of its FROM list), or nullopt when unknown.
using ColumnTypeLookup = std::function<std::optional<FieldType>(const QString& table, const QString& column)>;

// A CREATE TABLE, CREATE INDEX or DROP TABLE of a memory table, described so
// that the core can carry it out through Database (catalogue, cursors in use).
struct MemoryTableChange {
    enum Kind { CreateTable, CreateIndex, DropTable };
    Kind kind = CreateTable;
    TableDef table;         // name without "\Memory\"; fields for CreateTable, the one index for CreateIndex
    bool ifExists = false;  // DROP TABLE IF EXISTS
};

struct Translation {
    QString text;             // the backend statement, "?" placeholders
    QStringList paramNames;   // the name bound to each "?", in order (a name may repeat)
    bool returnsRows = false; // a SELECT without INTO
    // A SELECT's text for "LIMIT n OFFSET m" appended, so that a page is read
    // without wrapping the statement in a subquery (SQLite copies every row of
    // one): the text without the LIMIT a trailing TOP became, and that TOP's count.
    // Empty for a compound (UNION, INTERSECT, EXCEPT).
    QString pageText;
    std::optional<qint64> top;
    // A SELECT grouping its rows (SELECT DISTINCT, or GROUP BY outside any
    // parentheses): the backend computes the whole result before its first row.
    bool grouped = false;
    // SELECT ... INTO "\Memory\X": the core creates the memory table from the
    // select's columns (named here) and then runs `text`, an INSERT ... SELECT.
    QString intoMemoryTable;  // "X", empty when there is no INTO
    QString selectForInto;    // the translated SELECT without INTO, for column types
    std::optional<MemoryTableChange> memoryChange;  // set for table statements on memory tables
};

// Throws EngineError(SqlError) with the offending position on text it cannot read.
Translation translate(const QString& sql, Backend backend, const ColumnTypeLookup& columnType = {});

// Physical name of a memory table on a backend: SQLite mem."X", PostgreSQL pg_temp."mem_x".
QString memoryTableName(const QString& name, Backend backend);
bool isMemoryTableName(const QString& name);  // "\Memory\X" in any case
QString stripMemoryPrefix(const QString& name);

}  // namespace vorlix::engine::sql
