// The thirteen amounts of a budget row, in the order the entry window, its
// checks and the import walk them: the opening balance, then periods 1 to 12.
#pragma once

#include <QString>

namespace vorlix::ledger {

inline constexpr int kBudgetAmounts = 13;

// "OpeningBal" for 0, "Amount1" .. "Amount12" for 1 .. 12.
inline QString budgetAmountField(int i) {
    return i == 0 ? QStringLiteral("OpeningBal") : QStringLiteral("Amount%1").arg(i);
}

// The inverse of budgetAmountField (any letter case); -1 for any other name.
inline int budgetAmountIndex(const QString& field) {
    for (int i = 0; i < kBudgetAmounts; ++i)
        if (field.compare(budgetAmountField(i), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace vorlix::ledger
