// Administrative statements on the test server, over libpq connections made
// from VORLIX_TEST_PG: creating, restoring and dropping the throw-away company
// databases of the tests.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct pg_conn;

namespace vorlix::test {

// VORLIX_TEST_PG; throws std::runtime_error when it is not set.
QString serverConnInfo();
// One key=value item of a libpq conninfo string; empty when absent.
QString connInfoValue(const QString& info, const QString& key);

// A connection to one database of the test server. Every call throws
// std::runtime_error with the server's message.
class ServerSession {
public:
    explicit ServerSession(const QString& database = "postgres");
    // Runs one statement that returns no rows.
    void run(const QString& sql);
    // The rows of one query, each value as text (a null one as a null QString),
    // with $1, $2... bound to `params`.
    std::vector<QStringList> rows(const QString& sql, const QStringList& params = {});

private:
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> conn_;
};

// Runs one statement on the maintenance database, over a connection the
// calling thread keeps open.
void runOnServer(const QString& sql);
// Makes database `name` a copy of `templateName`, copied as files: the default
// strategy writes every block of the template through the server's log.
void copyServerDatabase(const QString& name, const QString& templateName);
// Drops a database if it exists, ending the sessions still connected to it (a
// killed workstation's, say).
void dropServerDatabase(const QString& name);
// Does a database of that name exist on the server.
bool serverHasDatabase(const QString& name);

}  // namespace vorlix::test
