// Deletion of an item. The item may go only when no history, invoice line,
// receipt line or adjustment line names it: an unposted receipt or adjustment
// would otherwise post quantities for an item that no longer exists. Its
// quantity rows in every warehouse and the item row go in one transaction.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::inventory {

class ItemDelete {
public:
    explicit ItemDelete(engine::Database& db) : db_(db) {}

    // The reason of the first table that names `itemId`, or nullopt.
    std::optional<QString> refusalReason(qint64 itemId);

    // "Delete 'number: description'?"
    static QString question(const QString& number, const QString& description);
    // "Unable to delete 'number: description'..." + CR + reason.
    static QString refusalMessage(const QString& number, const QString& description, const QString& reason);

    // In one transaction: checks again (throws std::runtime_error with the
    // refusal message), removes the item's IBalance rows, then calls deleteRow,
    // which deletes the item row itself. Any error rolls everything back; so
    // does a deleteRow that returns with the row still there (its table's
    // error handler ended the delete), and the answer is then false.
    bool run(qint64 itemId, const QString& number, const QString& description, const std::function<void()>& deleteRow);

private:
    engine::Database& db_;
};

}  // namespace vorlix::inventory
