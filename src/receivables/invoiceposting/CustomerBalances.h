// What customers owe ("CBalance.DAT") while invoices post or unpost: the rows
// are read once, moved in memory and each changed row written once at the end.
// Amounts stay in each invoice's currency.
#pragma once

#include "engine/Currency.h"

#include <QtGlobal>
#include <map>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

class CustomerBalances {
  public:
    explicit CustomerBalances(engine::Database& db);

    // Adds `amount` to the customer's balance; a customer without a row gets one.
    void add(qint64 customer, engine::Currency amount);

    // Updates or inserts every row moved since the read. Throws EngineError.
    void write();

  private:
    struct Row {
        engine::Currency balance;
        bool stored = false, changed = false;
    };
    engine::Database& db_;
    std::map<qint64, Row> rows_;
};

}  // namespace vorlix::receivables
