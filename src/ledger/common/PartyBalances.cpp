// Party balances moved by a posting run: see PartyBalances.h.
#include "ledger/common/PartyBalances.h"

#include "engine/Query.h"

namespace vorlix::ledger {

PartyBalances::PartyBalances(engine::Database& db, QString table, QString keyField)
    : db_(db), table_(std::move(table)), keyField_(std::move(keyField)) {}

void PartyBalances::add(qint64 party, engine::Currency amount) {
    // A party not yet in the map starts from a value-initialised amount, so several postings for
    // one party collapse into a single sum.
    changes_[party] += amount;
}

void PartyBalances::write() {
    engine::Query update(db_), insert(db_);
    // COALESCE counts a null Balance as 0; without it the sum would stay null.
    update.sql = {"UPDATE " + table_ + " SET Balance = ROUND(COALESCE(Balance, 0) + :Amount, 4)",
                  "WHERE " + keyField_ + " = :Party"};
    insert.sql = {"INSERT INTO " + table_ + " (" + keyField_ + ", Balance)", "VALUES (:Party, :Amount)"};
    for (const auto& [party, amount] : changes_) {
        update.setParam("Party", party);
        update.setParam("Amount", QVariant::fromValue(amount));
        // No row updated means the party has no balance row yet, so its sum is inserted as the
        // opening balance.
        if (update.execSql() > 0)
            continue;
        insert.setParam("Party", party);
        insert.setParam("Amount", QVariant::fromValue(amount));
        insert.execSql();
    }
    // Reached only when every party was written, so an exception keeps all sums, and a repeated
    // call after success adds nothing twice.
    changes_.clear();
}

}  // namespace vorlix::ledger
