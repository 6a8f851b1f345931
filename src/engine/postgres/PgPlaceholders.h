// The engine writes "?" placeholders; PostgreSQL numbers them ($1, $2, ...).
#pragma once

#include <QString>

namespace vorlix::engine::postgres {

struct NumberedSql {
    QString text;
    int parameterCount = 0;
};

// Replaces each "?" with $1..$n in order, leaving string literals, quoted
// identifiers and comments as they are.
NumberedSql numberPlaceholders(const QString& sql);

}  // namespace vorlix::engine::postgres
