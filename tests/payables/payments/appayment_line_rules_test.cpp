// The invoice lines' amounts and the invoices already on a payment.
#include "payables/payments/APPaymentLineRules.h"

#include <gtest/gtest.h>

namespace vorlix::payables {
namespace {

using engine::Currency;

// Checks what a single invoice line of a payment proposes and owes, when an amount typed for it
// goes too far, and when its invoice already sits on another line. The amount tests run tables of
// plain numbers, turned into Currency here, and the discount cases share one fixed payment date.
// The index test builds up its state step by step, so each expectation depends on the adds and the
// clear before it.
Currency lineMoney(double x) {
    return Currency::fromDouble(x);
}

const QDate kPaymentDate(2024, 3, 10);

// The discount still counts on its last day: 100 less 2 gives 98 on the payment date and 100 one
// day after it has passed. Once the discount is taken the two results part, with 60 proposed but
// 58 due.
TEST(APPaymentLineAmounts, DiscountUpToItsDate) {
    struct Case {
        const char* name;
        LineInvoice invoice;
        Currency proposed, due;
    } cases[] = {
        {"discount on the payment date", {lineMoney(100), lineMoney(2), kPaymentDate}, lineMoney(98), lineMoney(98)},
        {"discount later", {lineMoney(100), lineMoney(2), kPaymentDate.addDays(5)}, lineMoney(98), lineMoney(98)},
        {"discount date passed", {lineMoney(100), lineMoney(2), kPaymentDate.addDays(-1)}, lineMoney(100), lineMoney(100)},
        {"no discount date", {lineMoney(100), lineMoney(2), QDate()}, lineMoney(100), lineMoney(100)},
        {"discount taken", {lineMoney(60), lineMoney(2), kPaymentDate, true}, lineMoney(60), lineMoney(58)},
        {"credit note", {lineMoney(-40), Currency(), QDate()}, lineMoney(-40), lineMoney(-40)},
        {"nothing owing", {Currency(), lineMoney(2), kPaymentDate}, Currency(), Currency()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(proposedAmount(c.invoice, kPaymentDate), c.proposed);
        EXPECT_EQ(amountDue(c.invoice, kPaymentDate), c.due);
    }
}

// The limit follows the sign of the amount due: -40.01 goes beyond -40, while 10 does not,
// although it is the larger number.
TEST(APPaymentLineAmounts, PaymentBeyondTheAmountDueIsRefused) {
    struct Case {
        double payment, due;
        bool refused;
    } cases[] = {
        {98.00, 98.00, false},  {98.01, 98.00, true},   {-5.00, 98.00, false}, {-40.00, -40.00, false},
        {-40.01, -40.00, true}, {10.00, -40.00, false}, {0.01, 0.00, true},
    };
    for (const Case& c : cases) {
        const auto refusal = paymentAmountRefusal(lineMoney(c.payment), lineMoney(c.due));
        EXPECT_EQ(refusal.has_value(), c.refused) << c.payment << " on " << c.due;
        if (refusal) {
            EXPECT_EQ(*refusal, "Payment exceeds amount due.\nMake changes or press Esc to undo");
        }
    }
}

TEST(APPaymentLineIndex, AnInvoiceOnAnotherLineIsRefused) {
    PaymentLineIndex lines;
    lines.add(11, 1);
    lines.add(12, 2);
    EXPECT_EQ(lines.duplicateRefusal(11, 2, "I-11"), "Invoice 'I-11' is already on this payment");
    EXPECT_EQ(lines.duplicateRefusal(11, 0, ""), "Invoice is already on this payment");
    EXPECT_FALSE(lines.duplicateRefusal(11, 1, "I-11"));  // the line keeps its own invoice
    EXPECT_FALSE(lines.duplicateRefusal(13, 0, "I-13"));
    lines.clear();
    EXPECT_FALSE(lines.duplicateRefusal(11, 2, "I-11"));
}

}  // namespace
}  // namespace vorlix::payables
