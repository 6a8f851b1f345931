// AR payment line rules: see ARPaymentLineRules.h.
#include "receivables/payments/ARPaymentLineRules.h"

#include "engine/DisplayFormat.h"
#include "shell/services/Rounding.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

using engine::Currency;

namespace {

// Works out and checks the amounts of one payment line without touching a dataset. The discount
// terms yield an amount and a date, the pay functions turn these and the owing into payment,
// discount and write-off, and checkLineAmounts tests such a set. An empty amount counts as zero in
// the sums but stays empty in the results. Findings come one at a time, so a caller asks again
// after a No.
Currency valueOf(const std::optional<Currency>& x) {
    return x.value_or(Currency());
}

QString amountText(Currency x) {
    return engine::formatMoney(x, "#,###,##0.00#");
}

QString withUndoHint(const QString& first) {
    return first + "\n" + _("Make changes or press Esc to undo");
}

}  // namespace

std::optional<Currency> discountAmountOf(const DiscountTerms& terms) {
    if (terms.discPC == 0)
        return std::nullopt;
    return Currency::fromDouble(shell::RoundAmount(terms.invoiceAmount.toDouble() * terms.discPC) / 100);
}

QDate discountDateOf(const DiscountTerms& terms) {
    if (terms.discPC == 0 || !terms.invoiceDate.isValid())
        return {};
    // Ten days on an invoice of 1 March give 11 March.
    return terms.invoiceDate.addDays(terms.discDays);
}

LineAmounts payNoDiscount(Currency owing) {
    return {owing, std::nullopt, std::nullopt};
}

LineAmounts payTakeDiscount(Currency owing, std::optional<Currency> discount) {
    // Owing 100.00 with a discount of 2.00 pays 98.00; an empty discount pays the full 100.00 and
    // stays empty.
    return {owing - valueOf(discount), discount, std::nullopt};
}

LineAmounts payIfEligible(Currency owing, std::optional<Currency> discount, const QDate& discountDate,
                          const QDate& paymentDate) {
    // Paying on the discount date itself still earns the discount; a missing date on either side
    // does not.
    const bool eligible = discountDate.isValid() && paymentDate.isValid() && discountDate >= paymentDate;
    return eligible ? payTakeDiscount(owing, discount) : payNoDiscount(owing);
}

LineAmounts writeOffAll(Currency owing) {
    return {std::nullopt, std::nullopt, owing};
}

std::optional<LineAmountCheck> checkLineAmounts(Currency owing, const LineAmounts& line,
                                                bool hasWriteOffAccount, bool answeredWriteOff) {
    const Currency zero;
    const Currency payment = valueOf(line.payment), discount = valueOf(line.discount),
                   writeOff = valueOf(line.writeOff);
    if (discount != zero) {
        // The payment that would settle the invoice: 100.00 owing, 2.00 discount and 1.00
        // write-off give 97.00.
        const Currency x = owing - discount - writeOff;
        if (payment == owing) {
            const QString message =
                writeOff != zero
                    ? _("Payment amount must equal amount owing less discount taken and any write-off:") +
                          "\n" + amountText(x) + _(" if discount is ") + amountText(discount) +
                          _(" and write-off is ") + amountText(writeOff)
                    : _("Payment amount must equal amount owing less discount taken (and any write-off):") +
                          "\n" + amountText(x) + _(" if discount is ") + amountText(discount);
            return LineAmountCheck{LineCheckKind::Refusal, "PaymentAmount",
                                   message + "\n" +
                                       _("(Discount can only be taken if invoice is fully paid).") + "\n\n" +
                                       _("Make changes or press Esc to undo")};
        }
        // With a discount the three amounts must add up to the owing exactly, so the checks
        // further down matter only for lines without one.
        if (owing - payment - discount - writeOff != zero)
            return LineAmountCheck{LineCheckKind::Refusal, "DiscTakenAmount",
                                   withUndoHint(_("Discount can only be taken if invoice is fully paid..."))};
    }
    // The write-off stays out of this sum because the question below offers the whole rest: 100.00
    // owing and 90.00 paid offer 10.00.
    const Currency remaining = owing - payment - discount;
    if (hasWriteOffAccount && writeOff == zero && remaining != zero && !answeredWriteOff)
        return LineAmountCheck{LineCheckKind::WriteOffQuestion, "WriteOffAmount",
                               _("Do you want to write off the remaining ") + amountText(remaining) + "?",
                               remaining};
    if (writeOff != zero && remaining - writeOff != zero)
        return LineAmountCheck{
            LineCheckKind::Warning, "WriteOffAmount",
            _("Payment + write-off does not equal amount owing...") + "\n\n" +
                _("If this is correct press OK. Otherwise press Cancel and make changes or "
                  "press Esc to undo.")};
    // A part payment with neither write-off nor account ends here, for example 60.00 paid of
    // 100.00.
    return std::nullopt;
}

}  // namespace vorlix::receivables
