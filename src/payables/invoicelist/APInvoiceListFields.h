// The fields the AP invoice list, its report and its export show beyond the
// stored ones: the vendor's number, name, phone and e-mail, the period as
// "3/2024", the age in days, and the display formats of dates, amounts and
// the posted flag.
#pragma once

namespace vorlix::engine {
class Table;
}

namespace vorlix::payables {

inline constexpr const char* kListAmountFormat = "#,###,##0.00#;(#,###,##0.00#)";
// The blank after a positive value lines it up with a value in parentheses.
inline constexpr const char* kListOwingFormat = "#,###,##0.00# ;(#,###,##0.00#) ";

// REQUIRES: `t` is a closed "APInv" table; `vendors` an open "Vendor" table
// kept by the caller, best with cacheLookups (every painted row asks it).
// Orders `t` newest first.
void prepareAPInvoiceListTable(engine::Table& t, engine::Table& vendors);

}  // namespace vorlix::payables
