// The AP payment rules without a window: ids, methods, Void, caption and the
// save checks in the order the user is told.
#include "payables/common/PaidBy.h"
#include "appayment_fixture.h"
#include "payables/payments/APPaymentRules.h"
#include "shell/Globals.h"

namespace vorlix::payables {
namespace {

using engine::Currency;

// Pins down payment rules that work on plain values: method codes and their texts, the caption,
// the date change on a Void click and the checks made before a save; only the id test uses a
// database. The save checks start from a header that passes, change a field or two, and compare
// the field to focus, the start of the message and whether it is only a warning. Some texts depend
// on the country, which the tests comparing those set first through a scope object that must live
// as long as the test.
class APPaymentIdTest : public test::PayablesTest {};

TEST_P(APPaymentIdTest, FirstIdOfAnEmptyControlTableIsOne) {
    EXPECT_EQ(takeAPChequeId(db()), 1);
    // The stored value is the next id to hand out, not the last one used: after 1 is taken the
    // table holds 2, and the second call returns that 2.
    EXPECT_EQ(count("SELECT NextChequeID FROM APChqCtl"), 2);
    EXPECT_EQ(takeAPChequeId(db()), 2);
}

VORLIX_BOTH_BACKENDS(APPaymentIdTest);

TEST(PaidBy, CodesItemsAndTexts) {
    test::CountryScope country("Spain");
    EXPECT_EQ(paidByItems(), QStringList({"Caja", "Cheque", "Transferencia", "Tarjeta Credito", "Otro"}));
    // Items are numbered without gaps but codes are not, as the last item, index 4, stands for
    // code 7.
    const int codes[] = {1, 2, 3, 4, 7};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(paidByCodeOfItem(item), codes[item]);
        EXPECT_EQ(paidByItemOfCode(codes[item]), item);
    }
    // Codes 5 and 6 share item 3 with code 4, so turning a code into an item and back does not
    // always return the same code: 5 comes back as 4.
    EXPECT_EQ(paidByItemOfCode(5), 3);
    EXPECT_EQ(paidByItemOfCode(6), 3);
    // A code without an item gives -1, and the text of code 8 is empty, so callers have to expect
    // both.
    EXPECT_EQ(paidByItemOfCode(8), -1);
    EXPECT_EQ(paidByItemOfCode(0), -1);
    EXPECT_EQ(paidByText(5), "Tarjeta Credito");
    EXPECT_EQ(paidByText(8), "");
}

// The country changes the wording in the item list, the single text and the caption alike, while
// the code for a cheque stays 2.
TEST(PaidBy, UnitedStatesSaysCheck) {
    test::CountryScope country("United States");
    EXPECT_EQ(paidByItems().at(1), "Check");
    EXPECT_EQ(paidByText(2), "Check");
    EXPECT_EQ(paymentCaption(true, 2, ""), "New Payment: Check (not yet printed)");
}

TEST(APPaymentCaption, FollowsStateMethodAndNumber) {
    test::CountryScope country("Spain");
    // Without a number, method 2 gets the note about printing, while method 1 shows just its text.
    // Method 0 drops the colon on a new payment but keeps it, with a trailing space, on a stored
    // one.
    struct Case {
        bool isNew;
        int paidBy;
        QString chequeNo, caption;
    } cases[] = {
        {true, 0, "", "New Payment"},
        {true, 2, "", "New Payment: Cheque (not yet printed)"},
        {false, 2, "1001", "Payment: Cheque 1001"},
        {true, 3, "T-7", "New Payment: Transferencia T-7"},
        {true, 1, "", "New Payment: Caja"},
        {false, 5, "", "Payment: Tarjeta Credito"},
        {false, 0, "", "Payment: "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paymentCaption(c.isNew, c.paidBy, c.chequeNo), c.caption) << c.caption.toStdString();
}

TEST(APPaymentVoid, TickingClearsDateAndPeriodUntickingSetsToday) {
    // Ticking ignores the date passed in and returns an invalid date with a default period, the
    // state in which the save checks accept a void cheque.
    const PaymentDate ticked = dateAfterVoidClick(true, QDate(2024, 3, 10), 6);
    EXPECT_FALSE(ticked.date.isValid());
    EXPECT_EQ(ticked.period, ledger::FiscalPeriod{});
    const PaymentDate unticked = dateAfterVoidClick(false, QDate(2024, 3, 10), 6);
    EXPECT_EQ(unticked.date, QDate(2024, 3, 10));
    // The third argument shifts the calendar month into the fiscal year: March plus 6 is period 9
    // of 2024. August plus 6 is 14, which wraps to period 2 of 2025, and a shift of 0 keeps the
    // calendar month.
    EXPECT_EQ(unticked.period, (ledger::FiscalPeriod{2024, 9}));
    EXPECT_EQ(dateAfterVoidClick(false, QDate(2024, 8, 10), 6).period, (ledger::FiscalPeriod{2025, 2}));
    EXPECT_EQ(dateAfterVoidClick(false, QDate(2024, 8, 10), 0).period, (ledger::FiscalPeriod{2024, 8}));
}

// Handed to the checks as today, so the limits on future dates do not depend on the clock.
const QDate kToday(2024, 3, 10);

// Only the fiscal year is set. The allowed and expected ranges keep their defaults, under which a
// payment in period 3 of 2024 passes.
ledger::CompanyPeriods company() {
    ledger::CompanyPeriods c;
    c.fiscalYear = 2024;
    return c;
}

// A void cheque that passes the checks. Vendor, lines, date and period stay at their defaults on
// purpose, because filling in any one of them is refused.
APPaymentHeader voidCheque() {
    APPaymentHeader p;
    p.isVoid = true;
    p.bankId = 1;
    p.paidBy = 2;
    p.chequeNo = "1001";
    return p;
}

// A payment that passes the checks, so a row that changes one field shows the effect of that field
// alone. The cheque number stays empty, which is accepted as long as the amount is not negative.
APPaymentHeader payment() {
    APPaymentHeader p;
    p.vendorId = 5;
    p.bankId = 1;
    p.paidBy = 2;
    p.chequeDate = kToday;
    p.period = {2024, 3};
    p.lineCount = 1;
    p.chequeAmount = Currency::fromDouble(50);
    p.bankExists = true;
    p.bankCurrencyId = 1;
    p.vendorCurrencyId = 1;
    return p;
}

// One expected answer of the save checks. The message is compared by its start only, so a row can
// leave out the rest of a long text.
struct CheckCase {
    const char* name;
    APPaymentHeader header;
    std::optional<PaymentFocus> focus;  // nullopt: stored
    QString messageStart;
    // Rows that leave this out expect a refusal the user cannot simply answer and pass.
    bool warning = false;
};

void expectCase(const CheckCase& c, const ledger::CompanyPeriods& periods = company()) {
    SCOPED_TRACE(c.name);
    // No answered warnings are passed in, so a warning comes back here just as a refusal does.
    const auto refusal = checkAPPayment(c.header, periods, kToday);
    // Stops the case on a mismatch, because the lines below dereference both optionals and need
    // them to be set together.
    ASSERT_EQ(refusal.has_value(), c.focus.has_value());
    if (!refusal)
        return;
    EXPECT_EQ(refusal->focus, *c.focus);
    EXPECT_TRUE(refusal->message.startsWith(c.messageStart)) << refusal->message.toStdString();
    EXPECT_EQ(refusal->warningOnly, c.warning);
}

// Works on its own copy of the header and returns it, so the rows of a table cannot affect each
// other. The template parameter lets each row pass its own lambda.
template <typename F>
APPaymentHeader with(APPaymentHeader p, F change) {
    change(p);
    return p;
}

TEST(APPaymentChecks, VoidChequeNumbers) {
    test::CountryScope country("Spain");
    // The bank row breaks two rules at once, with no bank and a vendor filled in, and must report
    // the bank. That fixes which of the two is checked first; the rows after it break one rule
    // each.
    const CheckCase cases[] = {
        {"void stored", voidCheque(), std::nullopt, ""},
        {"bank first", with(voidCheque(), [](auto& p) { p.bankId = 0, p.vendorId = 5; }), PaymentFocus::Bank,
         "'Bank' must be entered"},
        {"lines", with(voidCheque(), [](auto& p) { p.lineCount = 1; }), PaymentFocus::Lines,
         "Invoices must not be entered if \"Void\" selected"},
        {"vendor", with(voidCheque(), [](auto& p) { p.vendorId = 5; }), PaymentFocus::Vendor,
         "Vendor must not be entered if \"Void\" selected"},
        {"method", with(voidCheque(), [](auto& p) { p.paidBy = 1; }), PaymentFocus::PaidBy,
         "Paid By must be \"Cheque\" if \"Void\" selected"},
        {"number", with(voidCheque(), [](auto& p) { p.chequeNo.clear(); }), PaymentFocus::ChequeNo,
         "Cheque no. must be entered if \"Void\" selected"},
        {"date", with(voidCheque(), [](auto& p) { p.chequeDate = kToday; }), PaymentFocus::ChequeDate,
         "Payment Date must not be entered"},
        {"period",
         with(voidCheque(),
              [](auto& p) {
                  // A year without a period number already counts as an entered period.
                  p.period = {2024, 0};
              }),
         PaymentFocus::Period, "GL Period must not be entered"},
    };
    for (const CheckCase& c : cases)
        expectCase(c);
}

TEST(APPaymentChecks, VoidMessagesSayCheckInTheUnitedStates) {
    test::CountryScope country("United States");
    expectCase({"method", with(voidCheque(), [](auto& p) { p.paidBy = 1; }), PaymentFocus::PaidBy,
                "Paid By must be \"Check\" if \"Void\" selected"});
    expectCase({"number", with(voidCheque(), [](auto& p) { p.chequeNo.clear(); }), PaymentFocus::ChequeNo,
                "Check no. must be entered if \"Void\" selected"});
}

TEST(APPaymentChecks, PaymentsInTheOrderTold) {
    test::CountryScope country("Spain");
    // Rows with two faults fix the order, such as vendor 0 with method 0, which reports the
    // vendor. A posted payment skips the checks, so it passes without a vendor. The last two rows
    // mark the limit for future dates: 30 days ahead only warns, 31 is refused.
    const CheckCase cases[] = {
        {"stored", payment(), std::nullopt, ""},
        {"posted saved without checks", with(payment(), [](auto& p) { p.posted = true, p.vendorId = 0; }),
         std::nullopt, ""},
        {"vendor before method", with(payment(), [](auto& p) { p.vendorId = 0, p.paidBy = 0; }),
         PaymentFocus::Vendor, "'Vendor' must be entered"},
        {"method", with(payment(), [](auto& p) { p.paidBy = 0; }), PaymentFocus::PaidBy,
         "'Paid by' must be entered"},
        {"bank gone", with(payment(), [](auto& p) { p.bankExists = false; }), PaymentFocus::Bank,
         "Bank no longer exists"},
        {"currency", with(payment(), [](auto& p) { p.bankCurrencyId = 2; }), PaymentFocus::Bank,
         "Bank must be same currency as vendor.\n\nIf you don't have"},
        {"date", with(payment(), [](auto& p) { p.chequeDate = {}; }), PaymentFocus::ChequeDate,
         "'Payment Date' must be entered"},
        {"year", with(payment(), [](auto& p) { p.period.year = 0; }), PaymentFocus::Year,
         "'Year of Period' must be entered"},
        {"before fiscal year",
         with(payment(),
              [](auto& p) {
                  // The period number is missing as well, so this row also shows that the fiscal
                  // year is compared before an empty period is reported.
                  p.period = {2023, 0};
              }),
         PaymentFocus::Period, "GL Period is prior to current fiscal year"},
        {"period", with(payment(), [](auto& p) { p.period.period = 0; }), PaymentFocus::Period,
         "'Period' must be entered"},
        {"no lines", with(payment(), [](auto& p) { p.lineCount = 0; }), PaymentFocus::Lines,
         "Invoices have not been selected"},
        {"minus cheque without number",
         with(payment(), [](auto& p) { p.chequeAmount = Currency::fromDouble(-50); }), PaymentFocus::ChequeNo,
         "Cheque no. must be entered if paid by cheque with a minus amount"},
        {"minus cheque with number",
         with(payment(), [](auto& p) { p.chequeAmount = Currency::fromDouble(-50), p.chequeNo = "7"; }),
         PaymentFocus::Lines, "Payment Amount is less than zero.", true},
        {"minus transfer",
         with(payment(), [](auto& p) { p.chequeAmount = Currency::fromDouble(-50), p.paidBy = 3; }),
         PaymentFocus::Lines, "Payment Amount is less than zero.", true},
        {"31 days ahead", with(payment(), [](auto& p) { p.chequeDate = kToday.addDays(31); }),
         PaymentFocus::ChequeDate, "Payment date is too far in the future"},
        {"30 days ahead", with(payment(), [](auto& p) { p.chequeDate = kToday.addDays(30); }),
         PaymentFocus::ChequeDate, "Payment Date is a future date.", true},
    };
    for (const CheckCase& c : cases)
        expectCase(c);

    ledger::CompanyPeriods undefined = company();
    // A year of 0 means not defined, and it blocks a payment that would otherwise pass.
    undefined.fiscalYear = 0;
    expectCase(
        {"fiscal year undefined", payment(), PaymentFocus::Period, "Current fiscal year is not yet defined"},
        undefined);
    ledger::CompanyPeriods ranges = company();
    // Ranges hold year and period joined in one number, so the payment's period compares as 202403
    // and lies just below this start.
    ranges.allowed = {202404, 0};
    expectCase({"outside allowed", payment(), PaymentFocus::Period, "GL Period is not within allowed range"},
               ranges);
    // Clearing the allowed range leaves only the expected one broken, which warns where the
    // allowed range refuses.
    ranges.allowed = {};
    ranges.expected = {202404, 0};
    expectCase(
        {"outside expected", payment(), PaymentFocus::Period, "GL Period is not within expected range", true},
        ranges);
}

TEST(APPaymentChecks, AnsweredWarningsLetTheNextCheckSpeak) {
    // This payment earns three warnings at once: its period lies before the expected range, its
    // amount is negative and its date is one day ahead. Each flag set below silences one warning
    // and brings up the next, in the order period, amount, date, until nothing is left to object
    // to.
    APPaymentHeader p = payment();
    p.chequeAmount = Currency::fromDouble(-50);
    // Needed because a negative cheque without a number is refused outright, which would hide the
    // warnings this test is after.
    p.chequeNo = "7";
    p.chequeDate = kToday.addDays(1);
    p.period = {2024, 3};
    ledger::CompanyPeriods periods = company();
    periods.expected = {202404, 0};
    AnsweredWarnings answered;
    ASSERT_TRUE(
        checkAPPayment(p, periods, kToday, answered)->message.startsWith("GL Period is not within expected"));
    answered.period = true;
    EXPECT_EQ(checkAPPayment(p, periods, kToday, answered)->message, "Payment Amount is less than zero.");
    answered.negativeAmount = true;
    EXPECT_EQ(checkAPPayment(p, periods, kToday, answered)->message, "Payment Date is a future date.");
    answered.futureDate = true;
    EXPECT_FALSE(checkAPPayment(p, periods, kToday, answered));
}

}  // namespace
}  // namespace vorlix::payables
