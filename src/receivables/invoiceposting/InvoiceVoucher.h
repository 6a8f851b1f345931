// The journal vouchers of one AR invoice as posting writes them: the invoice's
// voucher (sales, cost, tax, receivable and exchange-difference lines) and,
// with a point-of-sale amount, the payment's voucher. Sales and tax lines are
// converted at the currency's rate (cents, half away from zero), the control
// lines stay in the invoice's currency, cost lines are home amounts, and the
// exchange line takes up the difference.
#pragma once

#include "receivables/invoiceposting/PostableInvoices.h"

#include <optional>
#include <vector>

namespace vorlix::receivables {

struct InvoiceVoucherLine {
    int seq = 0;
    PostingAccount account;
    engine::Currency amount;
};

struct InvoiceVoucher {
    std::vector<InvoiceVoucherLine> lines;  // Seq 1, 2, 3 ...
    engine::Currency debits;                // the sum of the lines above 0: the JVAmount

    engine::Currency sum() const;
};

// The invoice's voucher. `unitCosts`, when given, receives per invoice line the
// cost price recorded on a stocked line (nullopt for the others).
InvoiceVoucher invoiceVoucher(const PostableInvoice& invoice,
                              std::vector<std::optional<engine::Currency>>* unitCosts = nullptr);

// The point-of-sale payment's voucher: receivable credited, bank debited.
InvoiceVoucher paymentVoucher(const PostableInvoice& invoice);

}  // namespace vorlix::receivables
