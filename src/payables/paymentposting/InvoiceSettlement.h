// What one posted payment line does to the AP invoice it pays: the paid amount
// grows, the early-payment discount is taken once, by the payment that settles
// the invoice within the discount date, and the amount owing is recomputed.
#pragma once

#include "engine/Currency.h"

#include <QDate>

namespace vorlix::payables {

struct InvoiceSettlement {
    engine::Currency invoiceAmount, paidAmount, discountAmount;
    engine::Currency owing;  // set by apply()
    QDate discountDate;      // invalid: no discount
    bool discountTaken = false;

    // Applies `payment` made on `chequeDate` and answers the discount it took (0 when none).
    engine::Currency apply(engine::Currency payment, const QDate& chequeDate);
};

}  // namespace vorlix::payables
