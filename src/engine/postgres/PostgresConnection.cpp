#include "PostgresConnection.h"

#include "PgConnection.h"

#include <QByteArray>
#include <algorithm>
#include <vector>

namespace vorlix::engine {

namespace {

// A libpq connection to `database` on the session's server. User and password
// are left to libpq's own sources (PGUSER, PGPASSWORD, ~/.pgpass, PGSERVICE).
PGconn* connectTo(const QString& database, const SessionSettings& settings)
{
    const bool byAddress = !settings.remoteAddress.isEmpty();
    const QByteArray server = (byAddress ? settings.remoteAddress : settings.remoteHost).toUtf8();
    const QByteArray port = QByteArray::number(settings.remotePort > 0 ? settings.remotePort : 12005);
    const QByteArray dbname = database.toUtf8();

    // An empty value means "not given".
    const std::vector<const char*> keywords{byAddress ? "hostaddr" : "host", "port", "dbname", "application_name",
                                            nullptr};
    const std::vector<const char*> values{server.constData(), port.constData(), dbname.constData(), "Vorlix Contable",
                                          nullptr};
    PGconn* conn = PQconnectdbParams(keywords.data(), values.data(), 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw EngineError(ConnectionFailed, message);
    }
    return conn;
}

}  // namespace

std::unique_ptr<Connection> openPostgresCompany(const QString& database, const SessionSettings& settings)
{
    PGconn* conn = connectTo(database, settings);
    return std::make_unique<postgres::PgConnection>(conn, std::max(1, settings.lockRetryCount * settings.lockWaitMs));
}

QStringList listPostgresDatabases(const SessionSettings& settings)
{
    // pg_database is readable by every role; the maintenance database is one
    // every role may connect to, and nothing is written there.
    PGconn* conn = nullptr;
    try {
        conn = connectTo("postgres", settings);
    } catch (const EngineError&) {
        conn = connectTo("template1", settings);
    }
    PGresult* res = PQexec(conn, "SELECT datname FROM pg_database WHERE datallowconn AND NOT datistemplate");
    QStringList names;
    const bool ok = PQresultStatus(res) == PGRES_TUPLES_OK;
    const QString error = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
    for (int row = 0; ok && row < PQntuples(res); ++row)
        names << QString::fromUtf8(PQgetvalue(res, row, 0));
    PQclear(res);
    PQfinish(conn);
    if (!ok)
        throw EngineError(ConnectionFailed, error);
    return names;
}

}  // namespace vorlix::engine
