// The filler frame; see SampleTable.h.
#include "SampleTable.h"

namespace vorlix::sample {

// Opens one table and turns each list of field names and values into one posted row.
SampleTable::SampleTable(engine::Database& db, const QString& tableName, Access access)
    : table_(db, tableName) {
    table_.exclusive = access == Access::Exclusive;
    table_.open();
}

void SampleTable::append(FieldValues values) {
    table_.append();
    try {
        for (const auto& [name, value] : values)
            table_.fieldByName(QLatin1String(name)).setValue(value);
        table_.post();
    } catch (...) {
        // Drops the started row, whether a field or the post failed.
        table_.cancel();
        throw;
    }
}

}  // namespace vorlix::sample
