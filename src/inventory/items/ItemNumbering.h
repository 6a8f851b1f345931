// The number and internal id of a new item, taken from "ItemCtl.DAT" the moment
// the item is begun: abandoning the item leaves a gap in both.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::inventory {

struct ItemNumbers {
    QString itemNo;  // NextItemNo, restarted at 1001 when below it or above 10,000,000
    qint64 itemId;   // NextItemID, 10000 when the counter is 0
};

// Opens "ItemCtl.DAT" exclusively (100 tries 1 ms apart, then the Retry/Cancel
// question "Unable to open Item Control table exclusively..."), hands out the
// numbers and advances the counters. nullopt when the user chose Cancel.
std::optional<ItemNumbers> takeItemNumbers(engine::Database& db);

}  // namespace vorlix::inventory
