// Payment line rules: see APPaymentLineRules.h.
#include "payables/payments/APPaymentLineRules.h"

#include "ui/language/Translate.h"

namespace vorlix::payables {

using engine::Currency;

namespace {

// An empty discount date is earlier than any payment date.
bool discountStillOpen(const QDate& discountDate, const QDate& paymentDate) {
    // With both dates empty the discount counts as open; an empty discount date loses only to a
    // payment date that is filled in.
    if (!discountDate.isValid())
        return !paymentDate.isValid();
    return !paymentDate.isValid() || discountDate >= paymentDate;
}

}  // namespace

Currency amountDue(const LineInvoice& invoice, const QDate& paymentDate) {
    // An invoice owing nothing keeps its zero; taking a discount of 2.00 off it would make the
    // amount due -2.00.
    if (invoice.owing != Currency() && discountStillOpen(invoice.discountDate, paymentDate))
        return invoice.owing - invoice.discountAmount;
    return invoice.owing;
}

Currency proposedAmount(const LineInvoice& invoice, const QDate& paymentDate) {
    return invoice.discountTaken ? invoice.owing : amountDue(invoice, paymentDate);
}

std::optional<QString> paymentAmountRefusal(Currency payment, Currency due) {
    // For a credit of -50.00, -60.00 is refused while -40.00 and 10.00 pass. A due of zero takes
    // the first branch, so a positive payment is refused.
    const bool exceeds = due >= Currency() ? payment > due : payment < due;
    if (!exceeds)
        return std::nullopt;
    return _("Payment exceeds amount due.") + "\n" + _("Make changes or press Esc to undo");
}

}  // namespace vorlix::payables
