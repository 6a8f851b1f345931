// What a connection and its statements share: the libpq link and the catalogue.
// Statements hold it weakly, so one that outlives its connection fails cleanly.
#pragma once

#include "PgCatalog.h"
#include "PgLink.h"

namespace vorlix::engine::postgres {

struct PgSession {
    explicit PgSession(PGconn* conn) : link(conn), catalog(link)
    {
        link.setFieldSpelling(
            [this](const QString& table, const QString& column) { return catalog.fieldSpelling(table, column); });
    }
    PgLink link;
    PgCatalog catalog;
    int statementsMade = 0;  // names the server-side prepared statements
};

}  // namespace vorlix::engine::postgres
