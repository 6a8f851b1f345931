#include "PgLink.h"

#include "PgValues.h"

namespace vorlix::engine::postgres {

namespace {

// libpq's parameter arrays point into `params`, which must outlive the call.
struct ParamArrays {
    std::vector<const char*> values;
    explicit ParamArrays(const std::vector<PgParam>& params)
    {
        values.reserve(params.size());
        for (const PgParam& p : params)
            values.push_back(p ? p->constData() : nullptr);
    }
};

}  // namespace

PgLink::PgLink(PGconn* conn) : conn_(conn) {}

PgLink::~PgLink() { PQfinish(conn_); }

bool PgLink::inTransaction() const
{
    const PGTransactionStatusType s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR;
}

bool PgLink::transactionFailed() const { return PQtransactionStatus(conn_) == PQTRANS_INERROR; }

PgResult PgLink::checked(PGresult* result, const QString& sql)
{
    PgResult owned(result);
    const ExecStatusType s = owned ? PQresultStatus(owned.get()) : PGRES_FATAL_ERROR;
    if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_EMPTY_QUERY)
        return owned;
    throw errorFromResult(conn_, owned.get(), sql, spell_);
}

PgResult PgLink::exec(const QString& sql) { return checked(PQexec(conn_, sql.toUtf8().constData()), sql); }

PgResult PgLink::query(const QString& sql, const QVariantList& values)
{
    std::vector<PgParam> params;
    params.reserve(values.size());
    for (const QVariant& v : values)
        params.push_back(toPgParam(v));
    const ParamArrays arrays(params);
    return checked(PQexecParams(conn_, sql.toUtf8().constData(), int(params.size()), nullptr, arrays.values.data(),
                                nullptr, nullptr, 0),
                   sql);
}

void PgLink::prepare(const QByteArray& name, const QString& sql)
{
    checked(PQprepare(conn_, name.constData(), sql.toUtf8().constData(), 0, nullptr), sql);
}

PgResult PgLink::execPrepared(const QByteArray& name, const std::vector<PgParam>& params, const QString& sqlForErrors)
{
    const ParamArrays arrays(params);
    return checked(PQexecPrepared(conn_, name.constData(), int(params.size()), arrays.values.data(), nullptr, nullptr, 0),
                   sqlForErrors);
}

void PgLink::deallocate(const QByteArray& name)
{
    if (PQstatus(conn_) == CONNECTION_OK && !transactionFailed())
        PgResult(PQexec(conn_, QByteArray("DEALLOCATE " + name).constData()));
}

}  // namespace vorlix::engine::postgres
