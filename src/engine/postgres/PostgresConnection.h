// The client/server backend: one PostgreSQL database per company, reached with
// libpq. Host or address and port come from the session settings; the user and
// password only from libpq's own sources (PGUSER, PGPASSWORD, ~/.pgpass, the
// service file), never from the program. Locks between sessions are session
// advisory locks; memory tables are TEMP tables of the connection.
#pragma once

#include "../Connection.h"
#include "../Session.h"

#include <QStringList>
#include <memory>

namespace vorlix::engine {

// Connects to `database` on the session's server. ConnectionFailed with the
// server's message when it cannot.
std::unique_ptr<Connection> openPostgresCompany(const QString& database, const SessionSettings& settings);
// The names of the server's databases, read from its catalogue through the
// maintenance database without administrator rights. ConnectionFailed when the
// server cannot be reached or refuses.
QStringList listPostgresDatabases(const SessionSettings& settings);

}  // namespace vorlix::engine
