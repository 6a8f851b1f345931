// Import of main accounts from comma-separated text (number, name, type code;
// no header line). The file's lines are read into memory first, the memory
// table "\Memory\GLAccountImport" held as the guard against a second import;
// then each line becomes a GLAccnt row. Lines
// with an empty number or name are skipped; an unknown type code or an account
// whose number or name exists asks whether to go on (through ui::dialogs()).
//
// Rows are written in batches, each in one transaction, so that a large file
// does not pay a disk flush per account; a batch is committed before every
// question and at the end, so the accounts written before a stop stay. When an
// insert collides on the identifier only (another workstation added accounts
// meanwhile), a fresh identifier is taken and the insert repeated.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

struct ImportObserver {
    std::function<void(const QString& phase)> status;                // "Importing to memory", ...
    std::function<void(qint64 value, qint64 maximum)> progress;      // 0..100 while reading, then rows
};

class AccountImport {
public:
    explicit AccountImport(engine::Database& db) : db_(db) {}

    // Refuses an empty, too short or missing path with the user's message (std::runtime_error).
    static void checkPath(const QString& path);
    // "A" 1, "L" 2, "R" 3, "E" 4, "EQ" 5 in any letter case; nullopt for anything else.
    static std::optional<int> typeOfCode(const QString& code);

    // Imports `path`. Returns the number of accounts written. Throws
    // std::runtime_error with "Import GL Accounts is already running." ... when
    // another import holds the staging table, and EngineError for a malformed
    // file or a database error (accounts of committed batches stay).
    qint64 run(const QString& path, const ImportObserver& observer = {});

    static constexpr const char* kStagingTable = "\\Memory\\GLAccountImport";

private:
    engine::Database& db_;
};

}  // namespace vorlix::ledger
