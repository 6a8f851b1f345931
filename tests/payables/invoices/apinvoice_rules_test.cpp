// The AP invoice rules without a window: ids, periods, terms, discount and the
// header checks in the order the user is told.
#include "apinvoice_fixture.h"

#include "payables/invoices/APInvoiceRules.h"

namespace vorlix::payables {
namespace {

using engine::Currency;

// Calls the invoice rules directly and checks their results and exact messages. Tests that need
// vendors, accounts or the id counter run on each backend through the fixture, while the header
// and period checks work on plain values and run once. The header checks share one valid header;
// each case spoils a copy of it, so the refusal that comes back shows which rule fired and which
// of several faults is told first.
class APInvoiceRulesTest : public test::APInvoiceTest {};

// Taking an id also moves the stored counter on: the first call returns 1 and leaves 2, which the
// next call returns.
TEST_P(APInvoiceRulesTest, FirstIdOfAnEmptyControlTableIsOne) {
    EXPECT_EQ(takeAPInvoiceId(db()), 1);
    EXPECT_EQ(count("SELECT NextInvoiceID FROM APInvCtl"), 2);
    EXPECT_EQ(takeAPInvoiceId(db()), 2);
}

TEST_P(APInvoiceRulesTest, VendorTermsGiveDueAndDiscountDatesAndTheDiscount) {
    // The numbers are 2 percent, 10 discount days and 7 delay days, so 1 March gives a due date of
    // 8 March and a discount date of 11 March.
    addTermsVendor(1006, "1006", 2, 10, 7);
    addTermsVendor(1007, "1007", 0, 0, 0);
    const VendorTerms terms = VendorTerms::read(db(), 1006);
    EXPECT_EQ(terms.dueDate(QDate(2021, 3, 1)), QDate(2021, 3, 8));
    EXPECT_EQ(terms.discountDate(QDate(2021, 3, 1)).toDate(), QDate(2021, 3, 11));
    // With all terms zero the invoice is due on its own date, and the discount date is null rather
    // than the invoice date.
    const VendorTerms none = VendorTerms::read(db(), 1007);
    EXPECT_EQ(none.dueDate(QDate(2021, 3, 1)), QDate(2021, 3, 1));
    EXPECT_TRUE(none.discountDate(QDate(2021, 3, 1)).isNull());

    // 2.5 percent of 1234.56 is 30.864, rounded to 30.86; a negative invoice gives the same figure
    // with its sign turned.
    EXPECT_EQ(discountAmount(Currency::fromDouble(1234.56), 2.5), Currency::fromDouble(30.86));
    EXPECT_EQ(discountAmount(Currency::fromDouble(-1234.56), 2.5), Currency::fromDouble(-30.86));
    // Without an amount or a percentage the result is empty, which is not the same as a discount
    // of 0.00.
    EXPECT_FALSE(discountAmount(Currency(), 2.5));
    EXPECT_FALSE(discountAmount(Currency::fromDouble(100), 0));
    // The flag decides whether the discount comes off: 100 - 40 - 2 = 58 with it, 100 - 40 = 60
    // without.
    EXPECT_EQ(owingOf(Currency::fromDouble(100), Currency::fromDouble(40), Currency::fromDouble(2), true),
              Currency::fromDouble(58));
    EXPECT_EQ(owingOf(Currency::fromDouble(100), Currency::fromDouble(40), Currency::fromDouble(2), false),
              Currency::fromDouble(60));
}

TEST_P(APInvoiceRulesTest, VendorsAndAccountsThatCannotBeChosen) {
    addVendor(5, "V5", "Shut", {}, true);
    EXPECT_EQ(vendorRefusal(VendorTerms::read(db(), 5)), "Vendor 'V5: Shut' has been suspended");
    // Vendor 6 was never added. Reading its terms still gives an object, and vendorRefusal reports
    // the missing vendor.
    EXPECT_EQ(vendorRefusal(VendorTerms::read(db(), 6)), "Vendor not found");
    suspendAccount(2);
    // The second argument picks the kind of account: 0 checks a main account, 1 a subaccount, each
    // with its own wording when the id is unknown.
    EXPECT_EQ(accountEntryRefusal(db(), 0, 2), "GL Account has been suspended");
    EXPECT_EQ(accountEntryRefusal(db(), 0, 9),
              "GL Account not found...\nPress Esc or enter a different account no");
    EXPECT_EQ(accountEntryRefusal(db(), 1, 9),
              "Subaccount not found...\nSelect a different subaccount or press Esc to undo");
    EXPECT_FALSE(accountEntryRefusal(db(), 0, 1));

    const QVariant noSubs[3];
    EXPECT_EQ(lineRefusal(db(), QVariant(), noSubs)->message,
              "'GL Account' must be entered...\nMake changes or press Esc to undo");
    // Index 1 of the array holds subaccount 2, so the refusal must name both that column and that
    // number. Account 1 exists, which lets the check get as far as the subaccounts.
    const QVariant badSub2[3] = {QVariant(), QVariant(4), QVariant()};
    const auto refusal = lineRefusal(db(), 1, badSub2);
    EXPECT_EQ(refusal->column, "SubAccount2");
    EXPECT_EQ(refusal->message, "Subaccount 2 not found...\nMake changes or press Esc to undo");
}

// A fixed day keeps the 30 and 31 day limits independent of the date the tests run.
const QDate kRulesToday(2021, 5, 10);

// This header passes every check; the cases below rely on that, since any extra fault here could
// hide the one they introduce.
APInvoiceHeader goodHeader() {
    APInvoiceHeader h;
    h.invoiceNo = "A-1";
    h.invoiceAmount = Currency::fromDouble(100);
    h.period = {2021, 5};
    h.invoiceDate = kRulesToday;
    h.lineCount = 2;
    h.linesTotal = Currency::fromDouble(100);
    h.vendorExists = true;
    return h;
}

TEST(APInvoiceHeaderChecks, RefusalsComeInTheirOrder) {
    ledger::CompanyPeriods company;
    company.fiscalYear = 2021;
    // Periods are compared as year times 100 plus month, so May 2021 is 202105. An upper bound of
    // 0 sets no limit: 2021/7 gets past the allowed range and only meets the expected one.
    company.allowed = {202101, 0};
    company.expected = {202101, 202106};
    struct Case {
        const char* name;
        std::function<void(APInvoiceHeader&, ledger::CompanyPeriods&)> change;
        InvoiceFocus focus;
        QString message;
        bool warning = false;
    };
    const std::vector<Case> cases{
        {"no number, no amount, no year: the number first",
         [](auto& h, auto& c) {
             // Three faults at once show the order: the missing number is reported, and neither
             // the amount nor the fiscal year is mentioned.
             h.invoiceNo = "";
             h.invoiceAmount.reset();
             c.fiscalYear = 0;
         },
         InvoiceFocus::InvoiceNo, "'Invoice no.' must be entered"},
        {"no amount before the period",
         [](auto& h, auto& c) {
             h.invoiceAmount.reset();
             c.fiscalYear = 0;
         },
         InvoiceFocus::Amount, "'Invoice Amount' must be entered"},
        {"fiscal year undefined", [](auto&, auto& c) { c.fiscalYear = 0; }, InvoiceFocus::Period,
         "Current fiscal year is not yet defined...\nSee \"Your Company\""},
        {"before the fiscal year",
         [](auto& h, auto&) {
             // December 2020 is also below the allowed start of 202101, so this case shows that
             // the fiscal year is checked before the allowed range.
             h.period = {2020, 12};
         },
         InvoiceFocus::Period, "GL Period is prior to current fiscal year \nas defined by \"Your Company\""},
        {"outside allowed beats no lines",
         [](auto& h, auto& c) {
             // The header's period 202105 now lies before 202106, and the missing lines must stay
             // unmentioned.
             c.allowed = {202106, 0};
             h.lineCount = 0;
         },
         InvoiceFocus::Period, "GL Period is not within allowed range \nas defined by \"Your Company\""},
        {"outside expected warns",
         [](auto& h, auto&) {
             // 202107 is one month past the expected end of 202106, which the user may override.
             h.period = {2021, 7};
         },
         InvoiceFocus::Period, "GL Period is not within expected range \nas defined by \"Your Company\".",
         true},
        {"no lines", [](auto& h, auto&) { h.lineCount = 0; }, InvoiceFocus::Lines,
         "GL Amounts have not been entered"},
        {"lines short", [](auto& h, auto&) { h.linesTotal = Currency::fromDouble(99.5); },
         InvoiceFocus::Amount,
         "Invoice Amount does not match the total of the GL Amounts: 99.50\nIf the invoice amount 100.00 is "
         "correct, increase the GL amount(s) by 0.50"},
        {"lines over",
         [](auto& h, auto&) {
             // Lines of 99.50 against an invoice of 99.00 are 0.50 too high, so the advice turns
             // from increase to decrease.
             h.linesTotal = Currency::fromDouble(99.5);
             h.invoiceAmount = Currency::fromDouble(99);
         },
         InvoiceFocus::Amount,
         "Invoice Amount does not match the total of the GL Amounts: 99.50\nIf the invoice amount 99.00 is "
         "correct, decrease the GL amount(s) by 0.50"},
        {"thousands grouped",
         [](auto& h, auto&) {
             // 1,234.50 - 1,000.00 = 234.50; the separator must appear in both totals.
             h.linesTotal = Currency::fromDouble(1234.5);
             h.invoiceAmount = Currency::fromDouble(1000);
         },
         InvoiceFocus::Amount,
         "Invoice Amount does not match the total of the GL Amounts: 1,234.50\nIf the invoice amount "
         "1,000.00 is "
         "correct, decrease the GL amount(s) by 234.50"},
        {"vendor gone", [](auto& h, auto&) { h.vendorExists = false; }, InvoiceFocus::Vendor,
         "Vendor no longer exists"},
        {"31 days ahead", [](auto& h, auto&) { h.invoiceDate = kRulesToday.addDays(31); },
         InvoiceFocus::InvoiceDate, "Invoice date is too far in the future"},
        {"tomorrow warns", [](auto& h, auto&) { h.invoiceDate = kRulesToday.addDays(1); },
         InvoiceFocus::InvoiceDate, "Invoice Date is a future date.", true},
    };
    for (const Case& c : cases) {
        // Header and periods are copied afresh for each case, so no change leaks into the next
        // one.
        APInvoiceHeader h = goodHeader();
        ledger::CompanyPeriods periods = company;
        c.change(h, periods);
        const auto refusal = checkAPInvoiceHeader(h, periods, kRulesToday);
        // The refusal is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->focus, c.focus) << c.name;
        EXPECT_EQ(refusal->message, c.message) << c.name;
        EXPECT_EQ(refusal->warningOnly, c.warning) << c.name;
        if (c.warning) {
            // The last argument accepts warnings. The same header must then pass, which also shows
            // that nothing else was wrong with it.
            EXPECT_FALSE(checkAPInvoiceHeader(h, periods, kRulesToday, true)) << c.name;
        }
    }
    EXPECT_FALSE(checkAPInvoiceHeader(goodHeader(), company, kRulesToday));
    // Thirty days ahead is the last date that only warns; the 31 day case above is refused
    // outright.
    APInvoiceHeader thirtyDays = goodHeader();
    thirtyDays.invoiceDate = kRulesToday.addDays(30);
    EXPECT_EQ(checkAPInvoiceHeader(thirtyDays, company, kRulesToday)->message, "Invoice Date is a future date.");
}

TEST(APInvoicePeriods, InvoiceDateGivesTheFiscalPeriod) {
    struct Case {
        QDate date;
        int yearEndMonth;
        ledger::FiscalPeriod period;
    };
    // A month after the year end belongs to the next fiscal year: August with a June year end is 8
    // - 6 = 2 of 2022. A month up to it counts from the previous year end: March is 3 + 12 - 6 = 9
    // of 2021. A year end of 0 gives the same result as 12.
    for (const Case& c : std::vector<Case>{{{2021, 8, 15}, 6, {2022, 2}},
                                           {{2021, 3, 15}, 6, {2021, 9}},
                                           {{2021, 3, 15}, 12, {2021, 3}},
                                           {{2021, 3, 15}, 0, {2021, 3}},
                                           {{2021, 4, 15}, 3, {2022, 1}}})
        EXPECT_EQ(ledger::fiscalPeriodOf(c.date, c.yearEndMonth), c.period)
            << c.date.toString().toStdString();
}

VORLIX_BOTH_BACKENDS(APInvoiceRulesTest);

}  // namespace
}  // namespace vorlix::payables
