// Which bank the bank book and the bank reconciliation show, and which ledger
// account that bank posts to.
#pragma once

#include <QtGlobal>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::banks {

// The first bank in name order whose currency is the company's default
// currency; nullopt when the company has none (an id below 1) or no bank has it.
std::optional<qint64> defaultBankOf(engine::Database& db);
// The bank's ledger account; 0 when the bank has none or does not exist.
qint64 bankGLAccountOf(engine::Database& db, qint64 bankId);

}  // namespace vorlix::banks
