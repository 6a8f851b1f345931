// The display fields the invoices list and its register add to "ARInv": the
// customer's number, name, phone and e-mail from the lookup module, "Age" (days
// from the invoice date to today) and "Periodppyyyy" ("3/2026"), amounts as
// money, and Printed and Posted as "Yes"/"No".
#pragma once

namespace vorlix::engine {
class Table;
}

namespace vorlix::receivables {

inline constexpr const char* kInvoicesByDate = "InvoiceDateInvoiceNoDESC";
inline constexpr const char* kInvoicesByNumber = "InvoiceNo";
inline constexpr const char* kMoneyFormat = "#,###,##0.00#;(#,###,##0.00#)";

// REQUIRES: `t` ("ARInv") is closed. Sets the newest-first order.
void prepareInvoiceListTable(engine::Table& t);

}  // namespace vorlix::receivables
