// Saving one budget row from its entry window: the checks in their fixed order
// (account, sub-accounts, opening balance of revenue and expense accounts, the
// sign warning, the year), and the post that turns the engine's key violation
// into the user's message. Each check names the field whose control gets the
// focus when it fails.
#pragma once

#include "ledger/budget/GLBudgetAccountForm.h"

#include <QString>
#include <optional>
#include <stdexcept>

namespace vorlix::engine {
class Table;
}

namespace vorlix::ledger {

struct BudgetFault {
    QString message;
    QString field;  // "GLAccountID", "SubAccount2ID", "OpeningBal", "Amount3", "GLYear"
};

// A save refused by the database itself, with the field to focus.
class BudgetRefused : public std::runtime_error {
  public:
    explicit BudgetRefused(BudgetFault f)
        : std::runtime_error(f.message.toStdString()), fault(std::move(f)) {}
    BudgetFault fault;
};

// The first refusal among: no account, an account or sub-account that no
// longer exists, an opening balance other than 0 on a revenue or expense
// account. nullopt when none applies. REQUIRES: `budget` in edit or insert
// state with the AccountType lookup field.
std::optional<BudgetFault> budgetRefusal(const engine::Table& budget);

// The question when an amount goes against the account's natural direction
// (a credit on an asset or expense, a debit on any other type), with the first
// such amount in the order opening balance, period 1 .. 12; nullopt when none.
std::optional<BudgetFault> budgetSignWarning(const engine::Table& budget);

// "Field 'Year' must have a value" when the year is empty.
std::optional<BudgetFault> budgetYearMissing(const engine::Table& budget);

// Posts the row and flushes the table. A key violation (the account,
// sub-accounts and year are budgeted already) throws BudgetRefused with
// "Budget for this account and year already exists" on "GLAccountID"; the row
// stays in its state. Any other error travels unchanged.
void postBudget(engine::Table& budget);

// The key of the current row.
GLBudgetKey budgetKeyOf(const engine::Table& budget);

}  // namespace vorlix::ledger
