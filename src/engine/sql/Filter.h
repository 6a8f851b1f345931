// The filter expressions of the windows, e.g. "(AccountType = 4) AND (Suspended
// <> true)", "ItemTypeID = null", "(UPPER(Country) LIKE 'CA%')", "(TransDate
// BETWEEN '2024-01-01' AND '2024-01-31')", turned into an SQL condition with
// every literal bound as a parameter. "= null" means IS NULL, "<> null" IS NOT
// NULL; a Null Boolean compares as false; quotes are doubled inside strings.
#pragma once

#include "../Connection.h"

#include <QString>
#include <QVariantList>

namespace vorlix::engine::sql {

struct FilterSql {
    QString condition;   // "?" placeholders
    QVariantList values;  // bound in order
};

// `fieldType` gives the type of each field the expression names (nullopt: unknown
// field, which throws SqlError naming it). Throws SqlError on a malformed expression.
FilterSql translateFilter(const QString& expression, Backend backend,
                          const std::function<std::optional<FieldDef>(const QString& field)>& fieldDef);

}  // namespace vorlix::engine::sql
