// Customer balances during a posting: see CustomerBalances.h.
#include "receivables/invoiceposting/CustomerBalances.h"

#include "engine/Field.h"
#include "engine/Query.h"

namespace vorlix::receivables {

// Rows read here are marked stored and unchanged, so write() skips them unless add() touches them.
CustomerBalances::CustomerBalances(engine::Database& db) : db_(db) {
    engine::Query q(db);
    q.sql = {"SELECT CustomerID, Balance FROM CBalance"};
    q.open();
    engine::SequentialRead bulk(q);
    for (q.first(); !q.eof(); q.next())
        rows_[q.field(0).asInteger()] = {q.field(1).asCurrency(), true, false};
}

// An unknown customer gets a new row with `stored` false, which makes write() insert it instead of
// updating.
void CustomerBalances::add(qint64 customer, engine::Currency amount) {
    Row& row = rows_[customer];
    row.balance += amount;
    row.changed = true;
}

// A stored 250.00 moved by 100.00 is updated to 350.00; a new customer moved by 100.00 is inserted
// with 100.00. The flags are not reset afterwards, so call this once per object.
void CustomerBalances::write() {
    engine::Query update(db_), insert(db_);
    update.sql = {"UPDATE CBalance SET Balance = :Balance WHERE CustomerID = :CustomerID"};
    insert.sql = {"INSERT INTO CBalance (CustomerID, Balance) VALUES (:CustomerID, :Balance)"};
    for (const auto& [customer, row] : rows_) {
        if (!row.changed)
            continue;
        engine::Query& q = row.stored ? update : insert;
        q.setParam("CustomerID", customer);
        q.setParam("Balance", QVariant::fromValue(row.balance));
        q.execSql();
    }
}

}  // namespace vorlix::receivables
