// The figures of a posted AR payment: see ARPaymentVoucher.h.
#include "receivables/paymentposting/ARPaymentVoucher.h"

#include "shell/services/Rounding.h"

namespace vorlix::receivables {

using engine::Currency;

namespace {

// Turns a payment's amounts into signed voucher lines, debits positive and credits negative.
// arPaymentVoucher totals the payment lines and converts discount and write-offs through toHome,
// which gathers the conversion differences in one running total; that total, negated, becomes the
// last line. The caller uses sum to test that the result is zero.
constexpr int kBankSeq = 2, kDiscountSeq = 3, kLineSeqOffset = 3, kExchangeSeqOffset = 4;

// At rate 1.35 an amount of 10.00 returns 13.50 and adds 3.50 to exchange.
Currency toHome(Currency amount, double rate, Currency& exchange) {
    if (rate == 0 || rate == 1)
        return amount;
    const Currency home = shell::RoundCentsCurrency(rate * amount.toDouble());
    exchange += home - amount;
    return home;
}

}  // namespace

Currency PaymentVoucher::sum() const {
    Currency s;
    for (const PaymentVoucherLine& l : lines)
        s += l.amount;
    return s;
}

PaymentVoucher arPaymentVoucher(Currency chequeAmount, double exchangeRate,
                                const std::vector<PaymentLineAmounts>& lines) {
    PaymentVoucher v;
    for (const PaymentLineAmounts& l : lines) {
        v.discount += l.discount;
        v.applied += l.payment + l.discount + l.writeOff;
    }
    Currency exchange;
    const Currency homeDiscount = toHome(v.discount, exchangeRate, exchange);
    const Currency zero;
    // Zero amounts produce no line, so their accounts are not required. The -1 means that no
    // single payment line is behind it.
    if (v.applied != zero)
        v.lines.push_back({1, VoucherRole::Receivable, -1, -v.applied});
    if (chequeAmount != zero)
        v.lines.push_back({kBankSeq, VoucherRole::Bank, -1, chequeAmount});
    if (v.discount != zero)
        v.lines.push_back({kDiscountSeq, VoucherRole::Discount, -1, homeDiscount});
    for (int i = 0; i < int(lines.size()); ++i) {
        if (lines[i].writeOff == zero)
            continue;
        const Currency amount = toHome(lines[i].writeOff, exchangeRate, exchange);
        // Numbers 1 to 3 are taken above, so Seq 1 and 2 become 4 and 5.
        v.lines.push_back({lines[i].seq + kLineSeqOffset, VoucherRole::WriteOff, i, amount});
    }
    if (exchange != zero) {
        // Uses the last line even if it has no write-off: after Seq 2 the exchange line is 6,
        // clear of the write-offs.
        const int last = lines.empty() ? 0 : lines.back().seq;
        v.lines.push_back({last + kExchangeSeqOffset, VoucherRole::Exchange, -1, -exchange});
    }
    return v;
}

}  // namespace vorlix::receivables
