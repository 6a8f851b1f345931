// The display fields the invoices list and its register add to "ARInv": the
// customer's number, name, phone and e-mail, "Age" (days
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

// REQUIRES: `t` ("ARInv") is closed. Sets the newest-first order. Opens
// `customers` ("Customer", outliving `t`) read-only with its lookups cached:
// the grid asks for the names of the rows it paints again and again, so the
// owner calls customers.forgetLookups() when it refreshes.
void prepareInvoiceListTable(engine::Table& t, engine::Table& customers);

}  // namespace vorlix::receivables
