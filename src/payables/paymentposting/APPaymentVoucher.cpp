// The voucher lines of an AP payment: see APPaymentVoucher.h.
#include "payables/paymentposting/APPaymentVoucher.h"

#include "shell/services/Rounding.h"

namespace vorlix::payables {

using engine::Currency;

// The four lines sum to zero. Cheque 98.00, discount 2.00 and rate 1.5 give AP 100.00, bank
// -98.00, discount -3.00 and gain/loss 1.00; total adds up the positive lines, here 101.00.
PaymentVoucher apPaymentVoucher(Currency chequeAmount, Currency discount, double exchangeRate) {
    const Currency ap = chequeAmount + discount;
    Currency converted = discount;
    // A rate of 0 is treated like 1 and leaves the discount as it is; gain/loss is then zero and
    // its line is left out.
    if (exchangeRate != 0 && exchangeRate != 1)
        converted = shell::RoundCentsCurrency(exchangeRate * discount.toDouble());
    const Currency gainLoss = converted - discount;

    PaymentVoucher v;
    const Currency zero;
    for (const PaymentVoucherLine& line :
         {PaymentVoucherLine{PaymentAccount::AP, ap}, PaymentVoucherLine{PaymentAccount::Bank, -chequeAmount},
          PaymentVoucherLine{PaymentAccount::Discount, -converted},
          PaymentVoucherLine{PaymentAccount::GainLoss, gainLoss}}) {
        if (line.amount == zero)
            continue;
        v.lines.push_back(line);
        if (line.amount > zero)
            v.total += line.amount;
    }
    return v;
}

}  // namespace vorlix::payables
