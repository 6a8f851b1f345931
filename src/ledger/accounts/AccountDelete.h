// Deletion of a main account or a sub-account. The row may go only when nothing
// refers to it: the checks read the tables as they are at the moment of the
// delete, and the delete (the account's zero totals, the vendors' default
// accounts naming it, and the row itself) happens in one transaction, so that a
// refused or failed delete leaves everything as it was.
#pragma once

#include "ledger/accounts/ChartList.h"

#include <QString>
#include <functional>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

class AccountDelete {
public:
    AccountDelete(engine::Database& db, ChartList list) : db_(db), list_(list) {}

    // The reason of the first check that refers to `id` ("GL Totals data exists
    // for this account", ...), or nullopt when nothing does.
    std::optional<QString> refusalReason(qint64 id);

    // "Unable to delete 'number: name'..." + CR + reason.
    static QString refusalMessage(const QString& number, const QString& name, const QString& reason);

    // In one transaction: checks again (throws std::runtime_error with the
    // refusal message), removes the zero totals (and, for a main account, the
    // vendors' default-account rows), then calls deleteRow, which deletes the
    // row itself (the window deletes its current record, so that a record lock is
    // honoured). Any error rolls everything back and travels on.
    void run(qint64 id, const QString& number, const QString& name, const std::function<void()>& deleteRow);

private:
    engine::Database& db_;
    ChartList list_;
};

// The SQL condition "a GLActual row's opening balance and twelve amounts sum to
// zero" (zero = true) or "to something else" (zero = false), Nulls counting as 0.
QString totalsSumCondition(bool zero);

}  // namespace vorlix::ledger
