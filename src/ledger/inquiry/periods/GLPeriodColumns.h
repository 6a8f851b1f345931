// The twelve period columns of GL totals: net changes or running balances of
// one account key and year, and the year's total change.
#pragma once

#include "engine/Currency.h"

#include <QString>
#include <array>
#include <optional>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::ledger {

enum class GLDataMode { Auto, Balance, NetChange };
// "Auto", "Balance", "NetChange" and back (an unknown text is Auto).
QString dataModeName(GLDataMode mode);
GLDataMode dataModeFromName(const QString& name);

using OptionalMoney = std::optional<engine::Currency>;

struct GLPeriodColumns {
    std::array<OptionalMoney, 12> period;
    OptionalMoney total;  // sum of the twelve amounts, never the opening balance; absent when all are
};

// Net change applies in NetChange mode, and in Auto mode for revenue (3) and
// expense (4) accounts: each period is its amount. Otherwise running balances:
// period 1 = opening + amount 1, period k = period k-1 + amount k (absent
// counting as 0), then a period with no amount whose balance is exactly 0 is
// made absent.
GLPeriodColumns glPeriodColumns(GLDataMode mode, int accountType, const OptionalMoney& openingBal,
                                const std::array<OptionalMoney, 12>& amounts);

// Reads OpeningBal, Amount1..Amount12 and AccountType of the current row and
// sets its calculated Period1..Period12 (and AmountTot when the dataset has it).
void setPeriodColumns(engine::Dataset& row, GLDataMode mode);

}  // namespace vorlix::ledger
