// The filter of the main accounts list by type and suspension, as the list's
// filter dialog builds it: "(AccountType = 4) AND (Suspended <> true)".
#pragma once

#include <QString>

namespace vorlix::ledger {

enum class SuspendedChoice { All, Yes, No };

// type 1..5, or 0 for any type. Empty when nothing restricts the list.
QString accountsFilterText(int type, SuspendedChoice suspended);

}  // namespace vorlix::ledger
