// The figures of one posted AR payment: what it applies to the customer's
// invoices and the lines of its voucher. The receivable and bank lines stay in
// the customer's currency; the discount and the write-offs are converted to the
// home currency at the currency's rate, rounded to cents, and the exchange line
// takes the difference, so the lines sum to 0 whenever the payment's amount
// equals what its lines pay.
#pragma once

#include "engine/Currency.h"

#include <vector>

namespace vorlix::receivables {

struct PaymentLineAmounts {
    int seq = 0;  // the line's Seq
    engine::Currency payment, discount, writeOff;
};

enum class VoucherRole { Receivable, Bank, Discount, WriteOff, Exchange };

struct PaymentVoucherLine {
    int seq = 0;
    VoucherRole role = VoucherRole::Receivable;
    int line = -1;  // WriteOff: the index of its payment line
    engine::Currency amount;
};

struct PaymentVoucher {
    engine::Currency applied;   // t: payments + discounts + write-offs of the lines
    engine::Currency discount;  // d: the lines' discounts, in the customer's currency
    // Receivable, Bank, Discount, write-offs by line, Exchange. The voucher's
    // JVAmount is the sum of their debits.
    std::vector<PaymentVoucherLine> lines;
    engine::Currency sum() const;  // of the lines' amounts: 0 when balanced
};

// `lines` in Seq order, only those whose invoice exists. A rate of 0 or 1
// converts nothing. Lines with an amount of 0 are left out; the exchange line's
// Seq is the last line's Seq + 4.
PaymentVoucher arPaymentVoucher(engine::Currency chequeAmount, double exchangeRate,
                                const std::vector<PaymentLineAmounts>& lines);

}  // namespace vorlix::receivables
