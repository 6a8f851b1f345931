// A whole-table lock with the Retry/Cancel question: see TableLockHold.h.
#include "ledger/vouchers/posting/TableLockHold.h"

#include "engine/EngineError.h"
#include "ui/dialogs/Dialogs.h"

namespace vorlix::ledger {

// Obtains tables for a posting run, asking the user again after each refusal. Here the exclusive
// flag is set before opening and every engine error leads to the question, whereas TableLockHold
// opens first and asks only when the lock itself is refused.
void openExclusively(engine::Table& table, const QString& refusedMessage) {
    table.exclusive = true;
    for (;;) {
        try {
            table.open();
            return;
        } catch (const engine::EngineError&) {
            if (ui::dialogs().retryCancel(refusedMessage) != ui::Answer::Retry)
                throw;
        }
    }
}

TableLockHold::TableLockHold(engine::Database& db, const QString& tableName, const QString& refusedMessage)
    : table_(db, tableName) {
    table_.open();
    for (;;) {
        try {
            table_.lockTable();
            return;
        } catch (const engine::EngineError& e) {
            if (e.code() != engine::TableLockRefused || ui::dialogs().retryCancel(refusedMessage) != ui::Answer::Retry) {
                // ~TableLockHold does not run when the constructor throws, so the table is closed
                // here.
                table_.close();
                throw;
            }
        }
    }
}

TableLockHold::~TableLockHold() {
    table_.unlockTable();
    table_.close();
}

}  // namespace vorlix::ledger
