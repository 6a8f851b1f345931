// What posting will write for each invoice, worked out and checked before the
// first write: its vouchers and the cost prices of its lines. The checks refuse
// the whole run, naming the invoice, for an invoice of a closed year (before
// the company's fiscal year, closed after the invoice was saved), an account
// that is empty or not in the chart, and a voucher whose lines do not sum to 0.
#pragma once

#include "receivables/invoiceposting/InvoiceVoucher.h"

#include <optional>
#include <vector>

namespace vorlix::receivables {

struct PlannedInvoice {
    PostableInvoice invoice;
    InvoiceVoucher voucher;
    std::vector<std::optional<engine::Currency>> unitCosts;  // per line
    std::optional<InvoiceVoucher> payment;                   // with a point-of-sale amount
};

// Throws std::runtime_error with the refusal; nothing is written here.
std::vector<PlannedInvoice> planPosting(engine::Database& db, std::vector<PostableInvoice> invoices);

}  // namespace vorlix::receivables
