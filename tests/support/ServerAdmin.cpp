/*
 * Runs SQL on the test server through libpq and turns failures into exceptions. The connection
 * string comes from the environment, and each session adds the name of its database to it. The
 * free functions that create, copy, drop and look up databases share one session per thread,
 * opened on first use, while a ServerSession made directly has a connection of its own. Results
 * are copied into Qt strings, so nothing returned depends on libpq memory.
 */
#include "ServerAdmin.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <cstdlib>
#include <stdexcept>

namespace vorlix::test {

namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

PGconn* connectTo(const QString& database) {
    // A key given twice in a conninfo takes its last value.
    PGconn* conn = PQconnectdb((serverConnInfo() + " dbname=" + database).toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        // Copied before PQfinish, which frees the connection and the message with it. A failed
        // connection still has to be finished.
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error(message);
    }
    return conn;
}

// Kept for the thread's life: each database a case makes or drops would
// otherwise cost the server a new process.
ServerSession& maintenanceSession() {
    thread_local ServerSession session;
    return session;
}

}  // namespace

QString serverConnInfo() {
    const char* info = std::getenv("VORLIX_TEST_PG");
    if (info == nullptr || *info == '\0')
        throw std::runtime_error("VORLIX_TEST_PG is not set: start a server with scripts/pg-server.sh");
    return QString::fromUtf8(info);
}

QString connInfoValue(const QString& info, const QString& key) {
    // The key must start the string or follow white space, so "host" does not match inside
    // "myhost=a". From "host=/tmp port=5433", the key "port" gives 5433. The key is used as
    // pattern text, so it should hold no special characters.
    const QRegularExpression re("(?:^|\\s)" + key + "\\s*=\\s*(\\S+)");
    const auto m = re.match(info);
    return m.hasMatch() ? m.captured(1) : QString();
}

ServerSession::ServerSession(const QString& database) : conn_(connectTo(database), &PQfinish) {}

void ServerSession::run(const QString& sql) {
    const Result res(PQexec(conn_.get(), sql.toUtf8().constData()), &PQclear);
    // A query that returns rows ends with another status and would throw here, so those go through
    // rows().
    if (PQresultStatus(res.get()) != PGRES_COMMAND_OK)
        throw std::runtime_error(PQresultErrorMessage(res.get()));
}

std::vector<QStringList> ServerSession::rows(const QString& sql, const QStringList& params) {
    std::vector<QByteArray> utf8;
    std::vector<const char*> values;
    for (const QString& p : params)
        utf8.push_back(p.toUtf8());
    // The pointers are taken only after every text is converted. They point into utf8, which must
    // stay alive and unchanged until the call below returns.
    for (const QByteArray& p : utf8)
        values.push_back(p.constData());
    const Result res(PQexecParams(conn_.get(), sql.toUtf8().constData(), int(values.size()), nullptr,
                                  values.data(), nullptr, nullptr, 0),
                     &PQclear);
    if (PQresultStatus(res.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(res.get()));
    std::vector<QStringList> result;
    for (int row = 0; row < PQntuples(res.get()); ++row) {
        QStringList values;
        for (int col = 0; col < PQnfields(res.get()); ++col)
            values << (PQgetisnull(res.get(), row, col) ? QString()
                                                         : QString::fromUtf8(PQgetvalue(res.get(), row, col)));
        result.push_back(values);
    }
    return result;
}

void runOnServer(const QString& sql) {
    // The statement goes out alone, outside a transaction block, because PostgreSQL refuses to
    // create or drop a database inside one.
    maintenanceSession().run(sql);
}

void copyServerDatabase(const QString& name, const QString& templateName) {
    // The names are not quoted, so the server folds them to lower case. It also refuses the copy
    // while another session is connected to the template.
    runOnServer(QString("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(name, templateName));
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
    // The name is compared exactly, so one with capitals would not find a database created
    // unquoted.
    return !maintenanceSession().rows("SELECT 1 FROM pg_database WHERE datname = $1", {name}).empty();
}

}  // namespace vorlix::test
