#include "ServerAdmin.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace vorlix::test {

namespace {

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Connection connect() {
    Connection conn(PQconnectdb(serverConnInfo().toUtf8().constData()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(conn.get()));
    return conn;
}

}  // namespace

QString serverConnInfo() {
    const char* info = std::getenv("VORLIX_TEST_PG");
    if (info == nullptr || *info == '\0')
        throw std::runtime_error("VORLIX_TEST_PG is not set: start a server with scripts/pg-server.sh");
    return QString::fromUtf8(info);
}

QString connInfoValue(const QString& info, const QString& key) {
    const QRegularExpression re("(?:^|\\s)" + key + "\\s*=\\s*(\\S+)");
    const auto m = re.match(info);
    return m.hasMatch() ? m.captured(1) : QString();
}

void runOnServer(const QString& sql) {
    const Connection conn = connect();
    const Result res(PQexec(conn.get(), sql.toUtf8().constData()), &PQclear);
    if (PQresultStatus(res.get()) != PGRES_COMMAND_OK)
        throw std::runtime_error(PQresultErrorMessage(res.get()));
}

void dropServerDatabase(const QString& name) {
    try {
        runOnServer(QString("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    } catch (const std::runtime_error&) {
        // FORCE may not end an autovacuum worker of the server's own role; the
        // plain drop waits a few seconds for it to leave.
        runOnServer(QString("DROP DATABASE IF EXISTS %1").arg(name));
    }
}

bool serverHasDatabase(const QString& name) {
    const Connection conn = connect();
    const QByteArray utf8 = name.toUtf8();
    const char* params[] = {utf8.constData()};
    const Result res(PQexecParams(conn.get(), "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr,
                                  params, nullptr, nullptr, 0),
                     &PQclear);
    if (PQresultStatus(res.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(res.get()));
    return PQntuples(res.get()) > 0;
}

}  // namespace vorlix::test
