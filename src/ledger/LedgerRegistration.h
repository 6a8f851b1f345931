// Everything the general ledger offers the rest of the program: its windows,
// its document openers and the year end of the company window.
#pragma once

namespace vorlix::ledger {

void registerLedger();

}  // namespace vorlix::ledger
