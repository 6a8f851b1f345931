// One libpq connection and the few ways this backend talks through it: simple
// queries, parameterised queries, and named prepared statements. Every failure
// is thrown as an EngineError mapped from the server's SQLSTATE.
#pragma once

#include "PgErrors.h"
#include "PgResult.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace vorlix::engine::postgres {

// A parameter in libpq's text form; nullopt is SQL Null.
using PgParam = std::optional<QByteArray>;

class PgLink {
public:
    // Takes ownership of an established connection.
    explicit PgLink(PGconn* conn);
    ~PgLink();
    PgLink(const PgLink&) = delete;
    PgLink& operator=(const PgLink&) = delete;

    PGconn* handle() const { return conn_; }
    bool inTransaction() const;
    bool transactionFailed() const;  // an error inside the open transaction aborted it

    // Runs `sql` (one or more statements, no parameters). Throws EngineError.
    PgResult exec(const QString& sql);
    // Runs `sql` with $1..$n bound to `params` (converted with toPgParam). Throws EngineError.
    PgResult query(const QString& sql, const QVariantList& params = {});

    // Named prepared statements; `sql` uses $n placeholders.
    void prepare(const QByteArray& name, const QString& sql);
    PgResult execPrepared(const QByteArray& name, const std::vector<PgParam>& params, const QString& sqlForErrors);
    // Best effort: a statement that cannot be freed now is freed with the session.
    void deallocate(const QByteArray& name);

    // Spelling of columns in required-field messages; set by the catalogue.
    void setFieldSpelling(FieldSpelling spell) { spell_ = std::move(spell); }

private:
    PgResult checked(PGresult* result, const QString& sql);

    PGconn* conn_;
    FieldSpelling spell_;
};

}  // namespace vorlix::engine::postgres
