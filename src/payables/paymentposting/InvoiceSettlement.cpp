// A payment line applied to its invoice: see InvoiceSettlement.h.
#include "payables/paymentposting/InvoiceSettlement.h"

namespace vorlix::payables {

using engine::Currency;

// Adds the payment before anything is tested, so the discount check and the amount owing both see
// the new paid total; calling it twice for one payment line would count that payment twice.
Currency InvoiceSettlement::apply(Currency payment, const QDate& chequeDate) {
    paidAmount += payment;
    Currency taken;
    if (!discountTaken && discountAmount != Currency() && discountDate.isValid() &&
        discountDate >= chequeDate) {
        const Currency settled = paidAmount + discountAmount;
        const Currency zero;
        // Invoice 100, discount 2: 98 paid in time settles it, leaving 0 owing.
        if ((invoiceAmount > zero && settled >= invoiceAmount) ||
            (invoiceAmount < zero && settled <= invoiceAmount)) {
            discountTaken = true;
            taken = discountAmount;
        }
    }
    owing = invoiceAmount - paidAmount;
    if (discountTaken)
        owing -= discountAmount;
    return taken;
}

}  // namespace vorlix::payables
