// The figures of one statement line: the 52 slots of its ledger sums (four
// blocks of opening balance and twelve periods) and the thirteen values the
// report prints from them. Plain arithmetic, exact to four decimals.
#pragma once

#include "engine/Currency.h"
#include "ledger_reports/statements/StatementNames.h"

#include <array>
#include <optional>

namespace vorlix::ledger_reports {

// Slot 0 the opening balance, slot p the net change of period p.
using LedgerBlock = std::array<engine::Currency, 13>;

struct LedgerBlocks {
    LedgerBlock actual, lastYearActual, budget, lastYearBudget;

    void applySignRule(SignRule rule);
};

// The thirteen values in the report's order; the names are the report's field names.
enum class Value {
    ActChgThisMon,
    ActChgLastMon,
    ActChgThisMonLastYr,
    ActChgYTD,
    ActChgYTDLastYr,
    ActBalThisMon,
    ActBalLastMon,
    ActBalThisMonLastYr,
    BudChgThisMon,
    BudChgYTD,
    BudBalThisMon,
    Variance1,
    Variance2
};
constexpr int kValueCount = 13;
const char* valueName(Value value);

// Unset values print blank: a heading line's, and variances the format has not.
struct LineValues {
    std::array<std::optional<engine::Currency>, kValueCount> values;

    std::optional<engine::Currency> operator[](Value v) const { return values[size_t(v)]; }
};

// Values at period P (1..12) with Period To T (0 or less: no range); balances
// are always at the end of P. The prior period of period 1 is period 12 of the
// year before. Variances follow `format`.
LineValues computeValues(const LedgerBlocks& blocks, int period, int periodTo, ColumnFormat format);

}  // namespace vorlix::ledger_reports
