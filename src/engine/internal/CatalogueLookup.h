// The translator's view of the schema: the type of a column of any catalogue table.
#pragma once

#include "../sql/Translator.h"

namespace vorlix::engine {

sql::ColumnTypeLookup catalogueLookup(Connection& connection);

}  // namespace vorlix::engine
