// Sums over a ledger totals row (GLActual or GLBudget): OpeningBal and the
// twelve buckets Amount1..Amount12, added exactly.
#pragma once

#include "engine/Currency.h"

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::ledger_reports {

// Amount<from> + .. + Amount<to> of the current row; 0 when from > to.
engine::Currency bucketSum(const engine::Dataset& row, int from, int to);
// The balance at the start of `period`: OpeningBal plus the periods before it.
engine::Currency openingBalanceAt(const engine::Dataset& row, int period);

}  // namespace vorlix::ledger_reports
