// The quantities on hand ("IBalance.DAT") during a posting: read once, moved in
// memory in posting order, and written once per changed row at the end.
#pragma once

#include <QtGlobal>
#include <map>
#include <utility>

namespace vorlix::engine {
class Database;
}

namespace vorlix::inventory {

class StockBalances {
  public:
    explicit StockBalances(engine::Database& db);

    // A stored (or already moved) row becomes its sum rounded to 6 decimals,
    // ties to even; a new row takes `quantity` as it is.
    void add(qint64 item, qint64 warehouse, double quantity);

    // The item's quantity on hand over every warehouse, moves so far included.
    double itemTotal(qint64 item) const;

    // Updates or inserts every row moved since the read.
    void write();

  private:
    struct Row {
        double qty = 0;
        bool stored = false, changed = false;
    };
    engine::Database& db_;
    std::map<std::pair<qint64, qint64>, Row> rows_;
};

}  // namespace vorlix::inventory
