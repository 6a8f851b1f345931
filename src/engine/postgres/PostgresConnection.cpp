#include "PostgresConnection.h"

#include "PgConnection.h"

#include <QByteArray>
#include <algorithm>
#include <vector>

namespace vorlix::engine {

std::unique_ptr<Connection> openPostgresCompany(const QString& database, const SessionSettings& settings)
{
    const bool byAddress = !settings.remoteAddress.isEmpty();
    const QByteArray server = (byAddress ? settings.remoteAddress : settings.remoteHost).toUtf8();
    const QByteArray port = QByteArray::number(settings.remotePort > 0 ? settings.remotePort : 12005);
    const QByteArray dbname = database.toUtf8();

    // User and password are left to libpq's own sources (PGUSER, PGPASSWORD,
    // ~/.pgpass, PGSERVICE); an empty value means "not given".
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
    return std::make_unique<postgres::PgConnection>(conn, std::max(1, settings.lockRetryCount * settings.lockWaitMs));
}

}  // namespace vorlix::engine
