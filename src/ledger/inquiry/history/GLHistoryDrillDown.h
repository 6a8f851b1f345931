// Copy JV of a GL history row: a new voucher filled with the lines of the
// row's voucher. Source and JV are the shared ledger-line drill-down
// (ledger/common/LedgerLineDrillDown.h).
#pragma once

#include "ledger/common/LedgerLineDrillDown.h"

namespace vorlix::ledger {

// Does nothing when the row has no voucher number (an empty history).
void copyHistoryJV(const LedgerLine& row);

}  // namespace vorlix::ledger
