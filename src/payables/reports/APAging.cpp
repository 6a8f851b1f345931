#include "payables/reports/APAging.h"

#include "shell/services/Rounding.h"

namespace vorlix::payables {

engine::Currency domesticAmount(engine::Currency amount, double rate) {
    if (rate <= 0)
        return amount;
    return shell::RoundCentsCurrency(rate * amount.toDouble());
}

int ageColumn(int ageDays) {
    if (ageDays > 90)
        return 3;
    if (ageDays > 60)
        return 2;
    if (ageDays > 30)
        return 1;
    return 0;
}

engine::Currency agedOwing(const AgedInvoice& invoice) {
    const engine::Currency owing = invoice.invoiceAmount - invoice.invPaid;
    const bool discountInTime = !invoice.maxChequeDate.isValid() ||
                                (invoice.discountDate.isValid() && invoice.discountDate >= invoice.maxChequeDate);
    if (invoice.discountTaken && discountInTime && owing - invoice.discountAmount == engine::Currency())
        return owing - invoice.discountAmount;
    return owing;
}

}  // namespace vorlix::payables
