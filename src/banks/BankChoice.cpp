/*
 * Two single-value reads on the bank table, each through its own query: the bank a window starts
 * on and the ledger account behind a bank.
 */
#include "banks/BankChoice.h"

#include "engine/Query.h"

namespace vorlix::banks {

std::optional<qint64> defaultBankOf(engine::Database& db) {
    engine::Query q(db);
    // BankID orders banks of equal name, so the same one is picked each time.
    q.setSql(
        "SELECT b.BankID FROM Bank b, Company c\n"
        "WHERE c.DefaultCurrencyID >= 1 AND b.CurrencyID = c.DefaultCurrencyID\n"
        "ORDER BY b.BankName, b.BankID TOP 1");
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.field(0).asInteger();
}

qint64 bankGLAccountOf(engine::Database& db, qint64 bankId) {
    engine::Query q(db);
    q.setSql("SELECT BankGLAccountID FROM Bank WHERE BankID = :BankID");
    q.setParam("BankID", bankId);
    q.open();
    return q.isEmpty() ? 0 : q.field(0).asInteger();
}

}  // namespace vorlix::banks
