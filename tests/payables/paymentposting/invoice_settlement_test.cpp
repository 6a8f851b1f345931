// A payment line applied to its invoice: when the discount is taken, for
// invoices and credit notes, and the amount owing after it.
#include "payables/paymentposting/InvoiceSettlement.h"

#include <gtest/gtest.h>

namespace vorlix::payables {
namespace {

using engine::Currency;

Currency money(double x) {
    return Currency::fromDouble(x);
}

// The discount is taken only when payments so far, this payment and discount together make the
// invoice amount, as in 300 + 288 + 12 = 600. With 500 paid, 100 stay owing. Credit notes follow
// the same sum with minus signs. An invoice of 0 takes none, although -5 + 5 would fit.
TEST(InvoiceSettlement, TakesTheDiscountOnceWhenThePaymentSettlesWithinItsDate) {
    const QDate paid(2021, 3, 15);
    struct Case {
        const char* label;
        double invoice, alreadyPaid, discount;
        QDate discountDate;
        bool taken;
        double payment;
        double discountTaken, owing;
    } cases[] = {
        {"settles within the date", 600, 0, 12, paid, false, 588, 12, 0},
        {"a day late", 600, 0, 12, paid.addDays(-1), false, 588, 0, 12},
        {"partial", 600, 0, 12, paid, false, 500, 0, 100},
        {"settles an earlier partial", 600, 300, 12, paid, false, 288, 12, 0},
        {"already taken", 600, 588, 12, paid, true, 0, 0, 0},
        {"no discount date", 600, 0, 12, QDate(), false, 588, 0, 12},
        {"credit note", -600, 0, -12, paid, false, -588, -12, 0},
        {"credit note partly", -600, 0, -12, paid, false, -500, 0, -100},
        {"invoice of 0", 0, 0, 5, paid, false, -5, 0, 5},
    };
    for (const Case& c : cases) {
        InvoiceSettlement s;
        s.invoiceAmount = money(c.invoice);
        s.paidAmount = money(c.alreadyPaid);
        s.discountAmount = money(c.discount);
        s.discountDate = c.discountDate;
        s.discountTaken = c.taken;
        // apply returns the discount taken by this one payment. For "already taken" that is 0,
        // while the earlier 12 still counts in the amount owing: 600 - 588 - 12 = 0.
        EXPECT_EQ(s.apply(money(c.payment), paid), money(c.discountTaken)) << c.label;
        EXPECT_EQ(s.owing, money(c.owing)) << c.label;
        EXPECT_EQ(s.paidAmount, money(c.alreadyPaid + c.payment)) << c.label;
    }
}

}  // namespace
}  // namespace vorlix::payables
