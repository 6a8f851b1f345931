// Registers the inventory history and totals windows ("frmInvHistory",
// "frmInvTotals", "frmInvTotalsFilter") and the items list's openers
// "ItemHistory" and "ItemTotals" (id = item; "ItemTotals" with 0 runs the
// filter dialog first, as the main menu does).
#pragma once

namespace vorlix::inventory {

void registerInvHistory();

}  // namespace vorlix::inventory
