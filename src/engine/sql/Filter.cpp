// Filter expressions of the windows into bound SQL conditions.
#include "Filter.h"

#include "FilterParser.h"

namespace vorlix::engine::sql {

FilterSql translateFilter(const QString& expression, Backend backend,
                          const std::function<std::optional<FieldDef>(const QString& field)>& fieldDef) {
    return FilterParser(expression, backend, fieldDef).parse();
}

}  // namespace vorlix::engine::sql
