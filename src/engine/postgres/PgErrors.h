// Server errors turned into the engine's codes by SQLSTATE, so that callers see
// the same codes as with the local backend.
#pragma once

#include "../EngineError.h"

#include <libpq-fe.h>

#include <QString>
#include <functional>

namespace vorlix::engine::postgres {

// Spells a column as its table definition does ("accounttype" -> "AccountType").
using FieldSpelling = std::function<QString(const QString& table, const QString& column)>;

// The engine error for a failed result (or a null one, meaning the connection
// failed). `sql` is the statement that failed; DDL-like statements map lock
// conflicts to TableInUse rather than RecordLocked.
EngineError errorFromResult(PGconn* conn, const PGresult* result, const QString& sql, const FieldSpelling& spell);

// True when the server refused to run a prepared statement because the result
// type of the tables it reads changed since it was prepared (a table made
// again with other column types): prepared again, the statement runs.
bool resultTypeChanged(const PGresult* result);

// That refusal, thrown by the call whose own statement it refused.
class ResultTypeChanged : public EngineError {
public:
    explicit ResultTypeChanged(const EngineError& error) : EngineError(error) {}
};

}  // namespace vorlix::engine::postgres
