// Quantities on hand during a posting: see StockBalances.h.
#include "inventory/common/StockBalances.h"

#include "engine/Database.h"
#include "engine/Query.h"

#include <cmath>
#include <limits>

namespace vorlix::inventory {

namespace {

// Scales to millionths, rounds to a whole number and scales back: 0.1 + 0.2 = 0.30000000000000004
// becomes 0.3, so binary noise does not build up over a long posting.
double roundQuantity(double q) {
    return std::nearbyint(q * 1e6) / 1e6;
}  // ties to even

}  // namespace

StockBalances::StockBalances(engine::Database& db) : db_(db) {
    engine::Query q(db);
    q.sql = {"SELECT ItemID, WarehouseID, QtyOnHand FROM IBalance"};
    q.open();
    engine::SequentialRead bulk(q);
    // Rows read here count as stored and unchanged, so write() passes over them until add()
    // touches them.
    for (q.first(); !q.eof(); q.next())
        rows_[{q.field(0).asInteger(), q.field(1).asInteger()}] = {q.field(2).asFloat(), true, false};
}

void StockBalances::add(qint64 item, qint64 warehouse, double quantity) {
    Row& row = rows_[{item, warehouse}];
    // Both flags are false just for a pair the map has created on this call, so its first quantity
    // goes in unrounded. The test has to come before changed is set, or a new row would be rounded
    // too.
    row.qty = row.stored || row.changed ? roundQuantity(row.qty + quantity) : quantity;
    row.changed = true;
}

double StockBalances::itemTotal(qint64 item) const {
    double total = 0;
    // Keys sort by item, then warehouse, so the smallest warehouse number finds the item's first
    // row and the loop ends at the next item. An item without rows totals 0.
    for (auto it = rows_.lower_bound({item, std::numeric_limits<qint64>::min()});
         it != rows_.end() && it->first.first == item; ++it)
        total += it->second.qty;
    return total;
}

void StockBalances::write() {
    engine::Query update(db_), insert(db_);
    update.sql = {
        "UPDATE IBalance SET QtyOnHand = :Qty WHERE ItemID = :ItemID AND WarehouseID = :WarehouseID"};
    insert.sql = {
        "INSERT INTO IBalance (ItemID, WarehouseID, QtyOnHand) VALUES (:ItemID, :WarehouseID, :Qty)"};
    for (const auto& [key, row] : rows_) {
        if (!row.changed)
            continue;
        engine::Query& q = row.stored ? update : insert;
        q.setParam("ItemID", key.first);
        q.setParam("WarehouseID", key.second);
        q.setParam("Qty", row.qty);
        q.execSql();
    }
}

}  // namespace vorlix::inventory
