// Administrative statements on the test server, over a libpq connection to its
// maintenance database made from VORLIX_TEST_PG: creating and dropping the
// throw-away company databases of the tests.
#pragma once

#include <QString>

namespace vorlix::test {

// VORLIX_TEST_PG; throws std::runtime_error when it is not set.
QString serverConnInfo();
// One key=value item of a libpq conninfo string; empty when absent.
QString connInfoValue(const QString& info, const QString& key);
// Runs one statement; throws std::runtime_error with the server's message.
void runOnServer(const QString& sql);
// Drops a database if it exists, ending the sessions still connected to it (a
// killed workstation's, say). Throws std::runtime_error with the server's message.
void dropServerDatabase(const QString& name);
// Does a database of that name exist on the server.
bool serverHasDatabase(const QString& name);

}  // namespace vorlix::test
