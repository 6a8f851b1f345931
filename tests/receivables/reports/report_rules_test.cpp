// The row values of the aged receivables and the statements.
#include "receivables/reports/AgingRules.h"
#include "receivables/reports/StatementRules.h"

#include <gtest/gtest.h>

namespace vorlix::receivables {
namespace {

// Currency holds four decimals, so amounts such as 99.9999 reach the rules unrounded.
Currency money(double x) {
    return Currency::fromDouble(x);
}

TEST(AgingRules, AgeFallsIntoItsBucket) {
    const QDate asOf(2026, 6, 30);
    const struct {
        int days;
        // The cases sit in pairs on both sides of each limit: 30, 60 and 90 days still belong to
        // the lower bucket, and 31, 61 and 91 open the next.
        AgeBucket bucket;
    } cases[] = {{-3, AgeBucket::Current}, {0, AgeBucket::Current}, {12, AgeBucket::Current},
                 {30, AgeBucket::Current}, {31, AgeBucket::Over30}, {45, AgeBucket::Over30},
                 {60, AgeBucket::Over30},  {61, AgeBucket::Over60}, {75, AgeBucket::Over60},
                 {90, AgeBucket::Over60},  {91, AgeBucket::Over90}, {140, AgeBucket::Over90}};
    for (const auto& c : cases) {
        // The date lies c.days before asOf. For -3 it is 3 July, after the report date, and the
        // age must come back negative, not clamped to zero, and still count as Current.
        const int age = ageInDays(asOf, asOf.addDays(-c.days));
        EXPECT_EQ(age, c.days);
        EXPECT_EQ(ageBucket(age), c.bucket) << c.days;
    }
}

TEST(AgingRules, OpenOutsideTheTolerance) {
    // A difference of 0.0001 in either direction still counts as settled, and 0.0002 is the first
    // that leaves the invoice open.
    EXPECT_FALSE(isOpen(owingOf(money(100), money(99.9999))));
    EXPECT_FALSE(isOpen(owingOf(money(100), money(100.0001))));
    EXPECT_TRUE(isOpen(owingOf(money(100), money(99.9998))));
    EXPECT_TRUE(isOpen(money(-25)));  // an open credit note
}

TEST(AgingRules, DomesticAmountAtTheCurrentRate) {
    EXPECT_EQ(domesticOwing(money(100), 0.5), money(50));
    EXPECT_EQ(domesticOwing(money(100), 1), money(100));
    EXPECT_EQ(domesticOwing(money(10.01), 0.25), money(2.5));    // 2.5025 to cents
    EXPECT_EQ(domesticOwing(money(-10.05), 0.5), money(-5.03));  // half away from zero
    // A zero rate gives the amount back as it is, with all four decimals, instead of turning it
    // into zero or rounding it to cents.
    EXPECT_EQ(domesticOwing(money(12.3456), 0), money(12.3456));
}

TEST(AgingRules, MinimumsAndCreditLimit) {
    AgingMinimums none;
    EXPECT_FALSE(none.active());
    EXPECT_TRUE(none.passes(Currency(), 0));
    // The owing minimum is inclusive: 500 passes and 499.99 does not, whatever the age in days.
    AgingMinimums owing{money(500), 0};
    EXPECT_TRUE(owing.active());
    EXPECT_TRUE(owing.passes(money(500), 0));
    EXPECT_FALSE(owing.passes(money(499.99), 400));
    // With no owing minimum set, even a zero amount passes on its 60 days, while 9999 fails on its
    // 59.
    AgingMinimums days{Currency(), 60};
    EXPECT_TRUE(days.passes(Currency(), 60));
    EXPECT_FALSE(days.passes(money(9999), 59));

    // The limit comes first, then the amount owing. Only an amount above the limit counts as over,
    // so 1000 against 1000 is still within it, and a zero limit means that no limit applies.
    EXPECT_FALSE(overCreditLimit(money(750), money(749.99)));
    EXPECT_FALSE(overCreditLimit(money(1000), money(1000)));
    EXPECT_TRUE(overCreditLimit(money(1000), money(1000.01)));
    EXPECT_TRUE(overCreditLimit(money(750), money(800)));
    EXPECT_FALSE(overCreditLimit(Currency(), money(800)));
}

TEST(StatementRules, BalanceForwardAndRunningBalance) {
    // The invoiced total less payments, discounts and write-offs: 500 - 200 - 4 - 1 = 295.
    const BalanceForward forward{money(500), money(200), money(4), money(1)};
    EXPECT_EQ(forward.balance(), money(295));
    EXPECT_EQ(BalanceForward{}.balance(), Currency());
    Currency balance = forward.balance();
    // An 'I' row adds its amount, 295 + 100 = 395. A 'P' row takes off the payment together with
    // its discount and write-off, 395 - 300 - 2 - 0.5 = 92.5.
    balance = runningBalance(balance, 'I', money(100), Currency(), Currency());
    EXPECT_EQ(balance, money(395));
    balance = runningBalance(balance, 'P', money(300), money(2), money(0.5));
    EXPECT_EQ(balance, money(92.5));
}

TEST(StatementRules, DescriptionsAndPaymentText) {
    // A description of the invoice's own wins even on a negative amount; the sign chooses between
    // the two default texts when there is none.
    EXPECT_EQ(invoiceDescription("Repairs", money(-5)), "Repairs");
    EXPECT_EQ(invoiceDescription("", Currency()), "Invoice");
    EXPECT_EQ(invoiceDescription("", money(-0.01)), "Credit Note");

    // Zero parts are left out of the text, so no write-off is mentioned here.
    EXPECT_EQ(paymentLineText(2, false, "123", money(100), money(2), Currency()),
              "Cheque 123 paid 100.00 discount 2.00");
    EXPECT_EQ(paymentLineText(2, true, QVariant(), Currency(), Currency(), money(1234.5)),
              "Check write-off 1,234.50");
    // An empty cheque number still leaves its separating space, hence the two spaces before
    // "paid".
    EXPECT_EQ(paymentLineText(1, false, "", money(5), Currency(), Currency()), "Caja  paid 5.00");
    EXPECT_EQ(dueDate(QDate(2026, 1, 20), 30), QDate(2026, 2, 19));
}

}  // namespace
}  // namespace vorlix::receivables
