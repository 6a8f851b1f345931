// Writes the opening balances of one year into "GLActual.DAT" for the year
// end: sets the opening of a position's existing row, or adds a new row that
// holds only the opening. New rows are queued and inserted many to a
// statement; flush() writes what is queued. The statements are prepared once;
// the caller holds the table lock and the transaction.
#pragma once
#include "engine/Currency.h"
#include "engine/Query.h"
#include "ledger/yearend/ClosingYearRows.h"

#include <map>
#include <memory>
#include <vector>

namespace vorlix::ledger {

class OpeningBalanceWriter {
  public:
    OpeningBalanceWriter(engine::Database& db, int year);

    // Sets OpeningBal of the year's row of `key`. False when there is no such row.
    bool update(const GLAccountKey& key, engine::Currency opening);

    // Queues a new row of the year for `key` with `opening` and empty period amounts.
    void insert(const GLAccountKey& key, const QString& actualBudget, engine::Currency opening);

    // Inserts the queued rows. Call it before the transaction commits.
    void flush();

  private:
    struct NewRow {
        GLAccountKey key;
        QString actualBudget;
        engine::Currency opening;
    };
    engine::Query& insertStatement(int rows);

    engine::Database& db_;
    int year_;
    engine::Query update_;
    std::vector<NewRow> queued_;
    std::map<int, std::unique_ptr<engine::Query>> inserts_;  // by the number of rows it inserts
};

}  // namespace vorlix::ledger
