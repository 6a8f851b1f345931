// Import of items from comma-separated text (number, description, unit price,
// standard cost; no header line). The file's lines are read into memory first,
// the memory table "\Memory\ItemImport" held as the guard against a second
// import; then each line with a number and a description becomes an Item row
// of the first item type (in name order) with the company's default accounts.
// A number that exists (any case) or an amount that does not read as a number
// in the user's regional format asks whether to go on (through ui::dialogs()).
//
// The ids of all the lines are taken from "ItemCtl.DAT" in one exclusive open,
// so that a large file does not open the control table once per item; ids of
// refused lines stay used. Rows are written in batches, each in one
// transaction; a batch is committed before every question and at the end, so
// the items written before a stop stay. Item numbers come from the file and do
// not move NextItemNo.
#pragma once

#include "ledger/accounts/AccountImport.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::inventory {

class ItemImport {
public:
    explicit ItemImport(engine::Database& db) : db_(db) {}

    // The values every imported item takes.
    struct Defaults {
        qint64 typeId = 0;
        QVariant salesAccount, cogsAccount, inventoryAccount;
    };
    // The first item type and the company's default accounts; refuses
    // (std::runtime_error with the user's message) when there is no item type
    // or a default account is not set up.
    Defaults defaults();

    // A price or cost as the user writes it: null for empty text, rounded to 4
    // decimals; nullopt when the text is no number in the regional format.
    static std::optional<QVariant> amountOf(const QString& text);

    // Imports `path` (checked with ledger::AccountImport::checkPath by the
    // caller). Returns the number of items written. Throws std::runtime_error
    // with "Import Items is already running." ... when another import holds the
    // staging table or with the refusals of defaults(), and EngineError for a
    // database error (items of committed batches stay).
    qint64 run(const QString& path, const ledger::ImportObserver& observer = {});

    static constexpr const char* kStagingTable = "\\Memory\\ItemImport";

private:
    engine::Database& db_;
};

}  // namespace vorlix::inventory
