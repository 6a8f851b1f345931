// The rows of the bank book: the last posted lines of a ledger account in date
// order, each with the running balance of all the account's lines up to it.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/LedgerLineDrillDown.h"

#include <QString>
#include <vector>

namespace vorlix::engine {
class Database;
}

namespace vorlix::banks {

inline constexpr int kBankBookRows = 300;

struct BankBookRow {
    QString date, paymentDeposit, description;
    engine::Currency amount, balance;
    ledger::LedgerLine line;  // what Source and JV open; its description is the shown one
};

// The last `shown` lines of account `glAccountId` (all sub-accounts, years and
// periods) ordered by date and entry, oldest first. The balance of the first
// includes every earlier line. Empty for an account without lines.
std::vector<BankBookRow> bankBookRows(engine::Database& db, qint64 glAccountId, bool monthFirst,
                                      int shown = kBankBookRows);

}  // namespace vorlix::banks
