/*
 * Works out what an invoice still owes, letting a taken discount count only where it clears the
 * balance exactly.
 */
#include "payables/reports/APAging.h"

namespace vorlix::payables {

engine::Currency agedOwing(const AgedInvoice& invoice) {
    const engine::Currency owing = invoice.invoiceAmount - invoice.invPaid;
    const bool discountInTime = !invoice.maxChequeDate.isValid() ||
                                (invoice.discountDate.isValid() && invoice.discountDate >= invoice.maxChequeDate);
    // Amount 100.00, paid 98.00, discount 2.00: owes 0. With 90.00 paid it owes the full 10.00,
    // not 8.00.
    if (invoice.discountTaken && discountInTime && owing - invoice.discountAmount == engine::Currency())
        return owing - invoice.discountAmount;
    return owing;
}

}  // namespace vorlix::payables
