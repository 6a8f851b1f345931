// The fields the AP payment list and its report show beyond the stored ones:
// the vendor's number, name, phone and e-mail, the period as "3/2024", and the
// texts of the paid-by code, the reference and the flags.
#pragma once

namespace vorlix::engine {
class Table;
}

namespace vorlix::payables {

inline constexpr const char* kPaymentsByDate = "ChequeDateChequeNoDESC";

// REQUIRES: `t` is a closed "APCheq" table; `vendors` an open "Vendor" table
// kept by the caller. The list leaves the period of a payment without one
// (a void cheque) empty; the printed list shows it as "/".
void prepareAPChequeListTable(engine::Table& t, engine::Table& vendors, bool printed);

}  // namespace vorlix::payables
