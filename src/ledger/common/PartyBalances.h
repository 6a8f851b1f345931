// The balances of customers or vendors ("CBalance.DAT", "VBalance.DAT") moved by
// a posting run: the changes are summed in memory per party and each balance
// row is written once at the end, inside the caller's transaction, while the
// caller holds the balance table locked.
#pragma once

#include "engine/Currency.h"

#include <QString>
#include <map>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

class PartyBalances {
  public:
    // `table` and `keyField` are the program's own names ("VBalance", "VendorID").
    PartyBalances(engine::Database& db, QString table, QString keyField);

    void add(qint64 party, engine::Currency amount);

    // Adds each party's sum to its balance row, exact to four decimals; a party
    // without a row gets one holding the sum. Throws EngineError.
    void write();

  private:
    engine::Database& db_;
    QString table_, keyField_;
    std::map<qint64, engine::Currency> changes_;
};

}  // namespace vorlix::ledger
