/*
 * Finds column types for the SQL translator in the connection's table definitions; the returned
 * function keeps a reference to the connection, which must outlive it.
 */
#include "CatalogueLookup.h"

namespace vorlix::engine {

sql::ColumnTypeLookup catalogueLookup(Connection& connection) {
    return [&connection](const QString& table, const QString& column) -> std::optional<FieldType> {
        const auto def = connection.tableDef(normaliseTableName(table));
        const FieldDef* f = def ? def->field(column) : nullptr;
        return f ? std::optional<FieldType>(f->type) : std::nullopt;
    };
}

}  // namespace vorlix::engine
