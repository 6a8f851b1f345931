// Import of budgets from comma-separated text in the layout of the budget
// export (24 columns: account and sub-account numbers, their names, the type,
// year, opening balance, periods 1 to 12, total). The file's lines are read
// into memory first, the memory table "\Memory\GLBudgetImport" held as the
// guard against a second import; then each line replaces the
// thirteen amounts of the GLBudget row with its account, sub-accounts and
// year, or inserts that row. An empty amount column empties the amount.
//
// Lines whose first column is empty or "GLAccount" (the export's header) are
// passed over. An unknown account or sub-account number, a missing or invalid
// year, and a line the database refuses ask whether to go on (through
// ui::dialogs()); Yes skips the line, No ends the import. A year of one or two
// digits follows the typed-year rule (17 is 2017, 50 is 1950).
//
// Every line is written whole or not at all. Lines are written in batches,
// each in one transaction, so that a large file does not pay a disk flush per
// line; a batch is committed before every question and at the end, so the
// lines written before a stop stay. A line the database refuses inside a batch
// rolls the batch back, and its lines are written again one by one.
#pragma once

#include "ledger/accounts/AccountImport.h"

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

class GLBudgetImport {
  public:
    explicit GLBudgetImport(engine::Database& db) : db_(db) {}

    // Imports `path` (checked beforehand with AccountImport::checkPath).
    // Returns the number of lines written. Throws std::runtime_error with
    // "Import Budget is already running." ... when another import holds the
    // staging table, or with the conversion message for an amount that is not
    // a number (the lines before it stay written); EngineError for a malformed
    // file or a failed commit (the lines of earlier batches stay written).
    qint64 run(const QString& path, const ImportObserver& observer = {});

    // The year a GLYear column stands for: 0..99 by the typed-year rule,
    // 100..9999 as written; nullopt for anything else.
    static std::optional<int> yearOfText(const QString& text);

    static constexpr const char* kStagingTable = "\\Memory\\GLBudgetImport";

  private:
    engine::Database& db_;
};

}  // namespace vorlix::ledger
