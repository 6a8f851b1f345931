// The voucher lines of one posted AP payment. The AP and bank lines stay in the
// payment's currency; the discount is converted at the currency's rate and the
// difference goes to gain/loss on exchange, so the lines always sum to 0. Each
// line has a fixed Seq and is left out when its amount is 0.
#pragma once

#include "engine/Currency.h"

#include <vector>

namespace vorlix::payables {

enum class PaymentAccount { AP = 1, Bank, Discount, GainLoss };  // the line's Seq

struct PaymentVoucherLine {
    PaymentAccount account;
    engine::Currency amount;
    int seq() const { return int(account); }
};

struct PaymentVoucher {
    std::vector<PaymentVoucherLine> lines;  // in Seq order
    engine::Currency total;                 // the debits: the voucher's JVAmount
};

// `discount`: what the payment's lines took, in the payment's currency; a rate
// of 0 or 1 means no conversion.
PaymentVoucher apPaymentVoucher(engine::Currency chequeAmount, engine::Currency discount,
                                double exchangeRate);

}  // namespace vorlix::payables
