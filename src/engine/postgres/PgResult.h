// Ownership of libpq results: every PGresult is cleared when its holder goes.
#pragma once

#include <libpq-fe.h>

#include <memory>

namespace vorlix::engine::postgres {

struct PgResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using PgResult = std::unique_ptr<PGresult, PgResultDeleter>;

}  // namespace vorlix::engine::postgres
