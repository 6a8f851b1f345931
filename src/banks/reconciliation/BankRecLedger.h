// The figures and writes of the bank reconciliation for one ledger account:
// the account's balance from its totals, the total of the lines not yet
// ticked, and the flags "Reconciling" (the tick) and "Reconciled" (done) of
// its "GLHist" lines. Lines with "Reconciled" set leave the reconciliation;
// a Null flag counts as false.
#pragma once

#include "engine/Currency.h"

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::banks {

struct BankRecFigures {
    engine::Currency balance, outstanding;

    engine::Currency adjustedBalance() const { return balance - outstanding; }
    // A line's tick changed: a ticked line no longer counts as outstanding.
    void ticked(engine::Currency amount, bool on) { outstanding += on ? -amount : amount; }
    // "Balance: ...       Outstanding: ...       Adjusted Balance: ...".
    QString text() const;
};

class BankRecLedger {
  public:
    BankRecLedger(engine::Database& db, qint64 glAccountId) : db_(db), account_(glAccountId) {}

    // The year the balance starts from: the latest year of the account's
    // actual totals without sub-accounts, else the latest of all its actual
    // totals; nullopt when it has none.
    std::optional<int> balanceYear() const;
    // Opening balance plus the twelve periods of every actual total row of the
    // account (any sub-accounts) from the balance year on; 0 without a year.
    engine::Currency balance() const;
    // The sum of the amounts of the unreconciled, unticked lines.
    engine::Currency outstanding() const;
    BankRecFigures figures() const { return {balance(), outstanding()}; }

    // Ticks (or unticks) every unreconciled line, in one transaction.
    void selectAll(bool on);
    // Marks every ticked unreconciled line reconciled, in one transaction.
    void reconcile();
    // Brings every reconciled line back; their ticks stay.
    void unreconcileAll();

    // The SQL condition of the account's unreconciled lines.
    QString openLinesFilter() const;

  private:
    void update(const QString& set, const QString& where);

    engine::Database& db_;
    qint64 account_;
};

}  // namespace vorlix::banks
