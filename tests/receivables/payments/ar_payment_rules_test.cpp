// The AR payment rules without a window: ids from the control table, the
// caption and "Paid by:" entries, the save checks in their order, and the line
// rules (discount terms, fill commands, amount checks).
#include "payment_fixture.h"

#include "receivables/payments/ARPaymentLineRules.h"
#include "receivables/payments/ARPaymentRules.h"
#include "shell/Globals.h"

namespace vorlix::receivables {
namespace {

using engine::Currency;

// Expected amounts are built as Currency, so the tests compare currency values and not doubles.
Currency m(double x) {
    return Currency::fromDouble(x);
}

class ARPaymentIds : public test::PaymentTest {};

// Taking an id returns the stored counter and writes back the next one: 75 is handed out and 76
// remains. With no control row the result is 1 and not 0, and a row holding 2 is created for the
// payment after it.
TEST_P(ARPaymentIds, CounterGivesItsValueAndSkipsIdZero) {
    insert("ARPmtCtl", {{"NextPaymentID", 75}});
    EXPECT_EQ(takeARPaymentId(db()), 75);
    EXPECT_EQ(rows("SELECT NextPaymentID FROM ARPmtCtl"), QStringList{"76"});

    engine::Query del(db());
    del.setSql("DELETE FROM ARPmtCtl");
    del.execSql();
    EXPECT_EQ(takeARPaymentId(db()), 1);  // a new company's first payment
    EXPECT_EQ(rows("SELECT NextPaymentID FROM ARPmtCtl"), QStringList{"2"});
}

TEST_P(ARPaymentIds, ControlTableHeldElsewhereAsksRetryCancel) {
    insert("ARPmtCtl", {{"NextPaymentID", 75}});
    // A second connection holds the table exclusively, as another workstation would.
    engine::Table held(company.server().openAnother(), "ARPmtCtl.DAT");
    held.exclusive = true;
    held.open();
    // Two answers for two attempts: Retry makes the function try again and fail with the same
    // message, then Cancel ends it without an id. An endless retry would show up as a longer log.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    EXPECT_FALSE(takeARPaymentId(db()));
    const QString busy =
        "retryCancel: Unable to open AR Control table exclusively...\nPlease try again later.";
    EXPECT_EQ(company.dialogs().log(), (QStringList{busy, busy}));
    held.close();
    // Still 75: an attempt that was given up uses no number.
    EXPECT_EQ(rows("SELECT NextPaymentID FROM ARPmtCtl"), QStringList{"75"});
}

VORLIX_BOTH_BACKENDS(ARPaymentIds);

// Switches the global country for the length of a block and restores the previous value on leaving
// it, even when an ASSERT ends the test early. Scopes may be nested, since they are undone in
// reverse order.
class CountryScope {
  public:
    explicit CountryScope(const QString& country) : saved_(shell::UserCountry) {
        shell::UserCountry = country;
    }
    ~CountryScope() { shell::UserCountry = saved_; }

  private:
    QString saved_;
};

// "New Payment" needs both conditions, a new record and no reference. A stored payment without a
// reference keeps the bare word with its trailing space.
TEST(ARPaymentCaption, NewWithoutReferenceElseTheReference) {
    EXPECT_EQ(paymentCaption(true, ""), "New Payment");
    EXPECT_EQ(paymentCaption(true, "889"), "Payment 889");
    EXPECT_EQ(paymentCaption(false, ""), "Payment ");
    CountryScope spain("Spain");
    // The order matters: the list counts from 0 and the PaidBy field from 1, so cheque is entry 1
    // here and stored as 2.
    EXPECT_EQ(paidByEntries(), (QStringList{"Caja", "Cheque", "Transferencia", "Visa", "Mastercard",
                                            "American Express", "Otro"}));
    CountryScope us("United States");
    EXPECT_EQ(paidByEntries().at(1), "Check");
}

// A fixed day, so the future-date limits can be tested at their exact edges.
const QDate kToday(2026, 3, 10);

// Periods are written as year * 100 + period, so March 2026 is 202603 and lies in both ranges.
// Period 9, 202609, is allowed but not expected and gives a warning; 202703 lies outside the
// allowed range and is refused.
ledger::CompanyPeriods company2026() {
    ledger::CompanyPeriods c;
    c.fiscalYear = 2026;
    c.allowed = {202601, 202612};
    c.expected = {202602, 202604};
    return c;
}

// A payment that passes each check: cash, so no reference is needed, bank and customer in the same
// currency, a period inside both ranges, and an amount equal to the lines. The cases break it one
// point at a time, so a new check needs a passing value here too.
ARPaymentFacts payment() {
    ARPaymentFacts p;
    p.customerId = 1;
    p.bankId = 1;
    p.paidBy = 1;
    p.paymentDate = kToday;
    p.period = {2026, 3};
    p.lineCount = 1;
    p.chequeAmount = m(150);
    p.linesTotal = m(150);
    p.bankExists = true;
    p.bankCurrencyId = 1;
    p.customerCurrencyId = 1;
    return p;
}

// Applies the change to a fresh copy of the good payment, so cases can't influence each other.
template <typename F>
ARPaymentFacts with(F change) {
    ARPaymentFacts p = payment();
    change(p);
    return p;
}

TEST(ARPaymentChecks, EachFailureInItsOrderWithItsControl) {
    CountryScope spain("Spain");
    using K = PaymentCheckKind;
    using F = PaymentFocus;
    struct Case {
        const char* name;
        // The facts are plain values. Changing the payment date does not move the period, which is
        // why the future-date cases get past the period checks.
        ARPaymentFacts facts;
        // The number fixes the place in the order, not just the message. The case without bank and
        // customer breaks checks 1 and 2 and must report 1.
        int number;  // 0: stored
        K kind;
        F focus;
        QString message;  // its beginning
    };
    // Neighbouring checks overlap, so their order decides the message. Year 2025 also lies outside
    // the allowed range but is reported as before the fiscal year (9, not 11), and period 0 as
    // missing (10, not 11). For the amount, 100 against lines of 120 asks to decrease them by 20,
    // and against 80 to increase them by 20. For the date, 30 days ahead is the last that gets a
    // warning; from 31 it is refused.
    const Case cases[] = {
        {"stored", payment(), 0, K::Refusal, F::Bank, ""},
        {"cash without reference", with([](auto& p) { p.paidBy = 1; }), 0, K::Refusal, F::Bank, ""},
        {"no bank, no customer", with([](auto& p) { p.bankId = 0, p.customerId = 0; }), 1, K::Refusal,
         F::Bank, "Field 'Bank' must have a value"},
        {"no customer", with([](auto& p) { p.customerId = 0; }), 2, K::Refusal, F::Customer,
         "'Customer' must be entered"},
        {"cheque without reference", with([](auto& p) { p.paidBy = 2; }), 3, K::Refusal, F::Reference,
         "'Reference' must be entered (cheque number) if paid by cheque"},
        {"bank gone", with([](auto& p) { p.bankExists = false; }), 4, K::Refusal, F::Bank,
         "Bank no longer exists"},
        {"bank of another currency", with([](auto& p) { p.bankCurrencyId = 2; }), 5, K::Refusal, F::Bank,
         "Bank must be same currency as customer.\n\nIf you don't have an actual bank account"},
        {"no date", with([](auto& p) { p.paymentDate = {}; }), 6, K::Refusal, F::Date,
         "Field 'Payment Date' must have a value"},
        {"no year", with([](auto& p) { p.period.year = 0; }), 8, K::Refusal, F::Year,
         "Field 'Year of Period' must have a value"},
        {"year before", with([](auto& p) { p.period.year = 2025; }), 9, K::Refusal, F::Period,
         "GL Period is prior to current fiscal year "},
        {"no period", with([](auto& p) { p.period.period = 0; }), 10, K::Refusal, F::Period,
         "Field 'Period' must have a value"},
        {"outside allowed", with([](auto& p) { p.period.year = 2027; }), 11, K::Refusal, F::Period,
         "GL Period is not within allowed range "},
        {"outside expected", with([](auto& p) { p.period.period = 9; }), 12, K::Warning, F::Period,
         "GL Period is not within expected range "},
        {"no lines", with([](auto& p) { p.lineCount = 0; }), 13, K::Refusal, F::Lines,
         "Invoices have not been selected"},
        {"empty amount", with([](auto& p) { p.chequeAmount.reset(); }), 14, K::AmountQuestion, F::Amount,
         "Amount is 150.00\nIs this correct?"},
        {"amount below the lines", with([](auto& p) { p.chequeAmount = m(100), p.linesTotal = m(120); }), 15,
         K::Refusal, F::Amount,
         "Amount does not match the total of the invoice payments (Payment column): 120.00\nIf the amount "
         "100.00 is correct, decrease the invoice payment(s) by 20.00"},
        {"amount above the lines", with([](auto& p) { p.chequeAmount = m(100), p.linesTotal = m(80); }), 15,
         K::Refusal, F::Amount,
         "Amount does not match the total of the invoice payments (Payment column): 80.00\nIf the amount "
         "100.00 is correct, increase the invoice payment(s) by 20.00"},
        {"40 days ahead", with([](auto& p) { p.paymentDate = kToday.addDays(40); }), 16, K::Refusal, F::Date,
         "Payment date is too far in the future"},
        {"31 days ahead", with([](auto& p) { p.paymentDate = kToday.addDays(31); }), 16, K::Refusal, F::Date,
         "Payment date is too far in the future"},
        {"30 days ahead", with([](auto& p) { p.paymentDate = kToday.addDays(30); }), 17, K::Warning, F::Date,
         "Payment Date is a future date."},
        {"5 days ahead", with([](auto& p) { p.paymentDate = kToday.addDays(5); }), 17, K::Warning, F::Date,
         "Payment Date is a future date."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto check = firstFailingCheck(c.facts, company2026(), kToday);
        // ASSERT, because the lines below read the result and must not run when a check was
        // expected but none came back. For stored payments the kind, focus and message in the
        // table are fillers and are not compared.
        ASSERT_EQ(check.has_value(), c.number != 0);
        if (!check)
            continue;
        EXPECT_EQ(check->number, c.number);
        EXPECT_EQ(check->kind, c.kind);
        EXPECT_EQ(check->focus, c.focus);
        EXPECT_TRUE(check->message.startsWith(c.message)) << check->message.toStdString();
    }
}

TEST(ARPaymentChecks, UndefinedYearUnitedStatesWordingAndWarningsPassedOn) {
    // A company with no fiscal year set. The payment itself is good, so the message comes from the
    // company's settings.
    ledger::CompanyPeriods none;
    EXPECT_EQ(firstFailingCheck(payment(), none, kToday)->message,
              "Current fiscal year is not yet defined...\nSee \"Your Company\"");
    {
        CountryScope us("United States");
        EXPECT_EQ(firstFailingCheck(with([](auto& p) { p.paidBy = 2; }), company2026(), kToday)->message,
                  "'Reference' must be entered (check number) if paid by check");
    }
    // The expected-range warning answered OK goes on to the next check.
    const ARPaymentFacts late = with([](auto& p) { p.period.period = 9, p.lineCount = 0; });
    // This payment fails checks 12 and 13. The last argument is the number to start from: after OK
    // on warning 12 the caller passes 13, which skips the answered warning but still finds the
    // missing lines.
    EXPECT_EQ(firstFailingCheck(late, company2026(), kToday)->number, 12);
    EXPECT_EQ(firstFailingCheck(late, company2026(), kToday, 13)->number, 13);
    // Starting from 18 skips the future-date warning, number 17, and nothing after it fails.
    EXPECT_FALSE(firstFailingCheck(with([](auto& p) { p.paymentDate = kToday.addDays(5); }), company2026(),
                                   kToday, 18));
}

TEST(ARPaymentLineRules, DiscountTermsAndTheFillCommands) {
    // The fields are amount, percent, days and invoice date. 400.00 at 1.5 % gives 6.00, and 10
    // May plus 15 days gives 25 May.
    const DiscountTerms terms{m(400), 1.5, 15, QDate(2026, 5, 10)};
    EXPECT_EQ(discountAmountOf(terms), m(6));
    EXPECT_EQ(discountDateOf(terms), QDate(2026, 5, 25));
    // 333.33 at 1.5 % is 4.99995, which becomes 5.00.
    EXPECT_EQ(discountAmountOf({m(333.33), 1.5, 15, QDate(2026, 5, 10)}), m(5));  // rounded to cents
    // Without a percentage there is no discount, whatever the days say: the amount is empty, not
    // zero, and the date is invalid.
    EXPECT_FALSE(discountAmountOf({m(400), 0, 15, QDate(2026, 5, 10)}));
    EXPECT_FALSE(discountDateOf({m(400), 0, 15, QDate(2026, 5, 10)}).isValid());

    // The order is payment, discount, write-off. An unused amount stays empty instead of zero.
    const LineAmounts discounted{m(394), m(6), std::nullopt}, full{m(400), std::nullopt, std::nullopt};
    // The discount date itself still earns the discount; a day later the full 400 is due.
    EXPECT_EQ(payIfEligible(m(400), m(6), QDate(2026, 5, 25), QDate(2026, 5, 25)), discounted);
    EXPECT_EQ(payIfEligible(m(400), m(6), QDate(2026, 5, 25), QDate(2026, 5, 26)), full);
    EXPECT_EQ(payIfEligible(m(400), std::nullopt, QDate(), QDate(2026, 5, 1)), full);
    // Takes the discount without looking at a date, unlike payIfEligible.
    EXPECT_EQ(payTakeDiscount(m(400), m(6)), discounted);
    EXPECT_EQ(payNoDiscount(m(400)), full);
    EXPECT_EQ(writeOffAll(m(400)), (LineAmounts{std::nullopt, std::nullopt, m(400)}));
}

TEST(ARPaymentLineRules, AmountChecksInOrder) {
    using K = LineCheckKind;
    struct Case {
        const char* name;
        double owing;
        LineAmounts line;
        // Whether the line has a write-off account. It decides between silence and a question: 300
        // paid of 500 without an account is a plain partial payment, while 450 of 500 with one
        // asks about the other 50.
        bool account;
        std::optional<K> kind;  // nullopt: stored
        QString column, message;
    };
    const std::optional<Currency> none;
    // With a discount the three amounts must cover the owing exactly. Paying the full 400 with a
    // discount of 6 blames the payment and suggests 394, or 384 when 10 is written off too; paying
    // 350 blames the discount. Without a discount, too little or too much paid is stored, and a
    // write-off that doesn't close the gap, 450 + 20 of 500, only warns.
    const Case cases[] = {
        {"partial payment", 500, {m(300), none, none}, false, std::nullopt, "", ""},
        {"overpayment", 500, {m(600), none, none}, false, std::nullopt, "", ""},
        {"discount on the full owing",
         400,
         {m(400), m(6), none},
         false,
         K::Refusal,
         "PaymentAmount",
         "Payment amount must equal amount owing less discount taken (and any write-off):\n394.00 if "
         "discount is "
         "6.00\n(Discount can only be taken if invoice is fully paid).\n\nMake changes or press Esc to undo"},
        {"discount and write-off on the full owing",
         400,
         {m(400), m(6), m(10)},
         true,
         K::Refusal,
         "PaymentAmount",
         "Payment amount must equal amount owing less discount taken and any write-off:\n384.00 if discount "
         "is "
         "6.00 and write-off is 10.00\n(Discount can only be taken if invoice is fully paid).\n\nMake "
         "changes or "
         "press Esc to undo"},
        {"discount on a partial payment",
         400,
         {m(350), m(6), none},
         false,
         K::Refusal,
         "DiscTakenAmount",
         "Discount can only be taken if invoice is fully paid...\nMake changes or press Esc to undo"},
        {"discount taken right", 400, {m(394), m(6), none}, false, std::nullopt, "", ""},
        {"remaining with an account",
         500,
         {m(450), none, none},
         true,
         K::WriteOffQuestion,
         "WriteOffAmount",
         "Do you want to write off the remaining 50.00?"},
        {"write-off too small",
         500,
         {m(450), none, m(20)},
         true,
         K::Warning,
         "WriteOffAmount",
         "Payment + write-off does not equal amount owing...\n\nIf this is correct press OK. Otherwise press "
         "Cancel and make changes or press Esc to undo."},
        {"write-off the rest", 500, {m(450), none, m(50)}, true, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto check = checkLineAmounts(m(c.owing), c.line, c.account);
        ASSERT_EQ(check.has_value(), c.kind.has_value());
        if (!check)
            continue;
        EXPECT_EQ(check->kind, *c.kind);
        EXPECT_EQ(check->column, c.column);
        EXPECT_EQ(check->message, c.message);
    }
    const auto offered = checkLineAmounts(m(500), {m(450), none, none}, true);
    // The rest is also returned as a value, so the caller can fill in the write-off without
    // reading it from the message.
    EXPECT_EQ(offered->remaining, m(50));
    // The last argument says the question was already answered, so the same amounts now pass as a
    // partial payment instead of asking again.
    EXPECT_FALSE(checkLineAmounts(m(500), {m(450), none, none}, true, true));  // answered No
}

}  // namespace
}  // namespace vorlix::receivables
