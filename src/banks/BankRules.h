// The rule of a stored bank that needs no window: its currency stays while
// payments through it exist, since their amounts are in that currency.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::banks {

// Why the currency of the stored bank `bankId` may not be assigned, whatever
// the new value (translated except the AR line, shown as it stands), or nullopt.
std::optional<QString> currencyChangeRefusal(engine::Database& db, qint64 bankId);

}  // namespace vorlix::banks
