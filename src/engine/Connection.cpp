// Shared parts of the backend interface.
#include "Connection.h"

namespace vorlix::engine {

void Statement::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        bind(i, values[i]);
}

}  // namespace vorlix::engine
