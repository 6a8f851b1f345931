// The AR invoice rules without a window: numbering from the control table, the
// terms text, the taxes on the buckets with the customer's exemptions, and the
// save checks in their order with the credit-limit text.
#include "invoice_fixture.h"

#include "receivables/invoices/InvoiceCustomer.h"
#include "receivables/invoices/InvoiceNumbering.h"
#include "receivables/invoices/InvoiceSaveChecks.h"
#include "receivables/invoices/InvoiceTaxes.h"

#include <functional>

namespace vorlix::receivables {
namespace {

// Adds nothing to the fixture; the own name gives these tests a suite that can be instantiated for
// the backends at the end.
class InvoiceRules : public test::InvoiceTest {};

TEST_P(InvoiceRules, NumberingAdvancesRestartsAndSkipsIdZero) {
    setCounters(40, 1500);
    // Hands out the stored values and leaves each counter one higher for the next caller.
    auto taken = takeInvoiceNumber(db());
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->id, 40);
    EXPECT_EQ(taken->number, "1500");
    EXPECT_EQ(rows("SELECT NextInvoiceID, NextInvoiceNo FROM ARInvCtl"), QStringList{"41 1501"});

    // A number counter that is too large, zero or negative starts again at 1, and 2 is stored as
    // the next. The id counter stays valid at 5 throughout, so the restart concerns the number
    // alone.
    for (qint64 counter : {10'000'001LL, 0LL, -7LL}) {
        setCounters(5, counter);
        EXPECT_EQ(takeInvoiceNumber(db())->number, "1") << counter;
        EXPECT_EQ(rows("SELECT NextInvoiceNo FROM ARInvCtl"), QStringList{"2"}) << counter;
    }

    // An empty table: the first pass creates the row and yields id 0, the second gives id 1.
    setCounters(0, 0);
    // setCounters leaves a row behind, so the table has to be emptied separately.
    engine::Query del(db());
    del.setSql("DELETE FROM ARInvCtl");
    del.execSql();
    taken = takeInvoiceNumber(db());
    EXPECT_EQ(taken->id, 1);
    // The discarded first pass used up number 1 along with id 0, so the invoice gets number 2 and
    // the row ends at 2 and 3.
    EXPECT_EQ(taken->number, "2");
    EXPECT_EQ(rows("SELECT NextInvoiceID, NextInvoiceNo FROM ARInvCtl"), QStringList{"2 3"});
}

// A second connection holds the control table exclusively, which is what another workstation does
// while it takes a number.
TEST_P(InvoiceRules, ControlTableHeldElsewhereAsksRetryCancel) {
    setCounters(40, 1500);
    engine::Table held(company.server().openAnother(), "ARInvCtl.DAT");
    held.exclusive = true;
    held.open();
    // Answers are used in the order they are queued: Retry leads to a second attempt and the same
    // message, and Cancel ends it with an empty result.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    EXPECT_FALSE(takeInvoiceNumber(db()));
    const QString busy =
        "retryCancel: Unable to open AR Control table exclusively...\nPlease try again later.";
    EXPECT_EQ(company.dialogs().log(), (QStringList{busy, busy}));
    held.close();
    // Giving up used no number: the counters are as they were before.
    EXPECT_EQ(rows("SELECT NextInvoiceID, NextInvoiceNo FROM ARInvCtl"), QStringList{"40 1500"});
}

TEST(InvoiceTermsText, FollowsTheFirstTermThatIsSet) {
    struct Case {
        InvoiceTerms terms;
        QString shown;
    };
    // The last three rows fix the precedence. Text wins over both flags, the first flag gives
    // "C.O.D." even when the second is set, and the second alone gives "Prepayment". Without
    // these, a discount is shown with its days, where missing days print as 0, and without a
    // discount just the net days.
    const Case cases[] = {
        {{2.0, 10, 30, false, false, ""}, "2% 10   Net 30"},
        {{2.0, {}, {}, false, false, ""}, "2% 0   Net 0"},
        {{1.5, 15, 45, false, false, ""}, "1.5% 15   Net 45"},
        {{{}, {}, 30, false, false, ""}, "Net 30"},
        {{2.0, 10, 30, true, true, "Due on receipt"}, "Due on receipt"},
        {{2.0, 10, 30, true, true, ""}, "C.O.D."},
        {{2.0, 10, 30, false, true, ""}, "Prepayment"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(termsDisplay(c.terms), c.shown);
}

TEST(InvoiceTaxRule, TaxesTheMatchingBucketOnceAndLabelsBothTaxes) {
    TaxableBuckets buckets;
    // P stands before G, the reverse of the order in which the taxes are passed, so a tax has to
    // find its bucket by code and not by position.
    buckets.codes = {"P", "G", ""};
    buckets.amounts = {50.0, 99.99, 0};
    const InvoiceTax gst{"G", 5, "GST"}, pst{"P", 8, "PST"}, harmonized{"H", 13, "HST"};
    // 99.99 x 5 % = 4.9995, rounded once to 5.00; for P it is 50 x 8 % = 4.00.
    EXPECT_DOUBLE_EQ(taxOnBuckets(buckets, gst), 5.00);  // on the bucket, not per line
    EXPECT_DOUBLE_EQ(taxOnBuckets(buckets, pst), 4.00);
    // No bucket carries H, so the tax is 0 and not an error. A tax that is not set gives 0 as
    // well.
    EXPECT_DOUBLE_EQ(taxOnBuckets(buckets, harmonized), 0);
    EXPECT_DOUBLE_EQ(taxOnBuckets(buckets, {}), 0);
    const InvoiceTaxAmounts both = invoiceTaxes(buckets, gst, pst);
    EXPECT_EQ(taxLabel(gst, pst, both), "GST: 5.00     PST: 4.00");
    // A missing first tax leaves no gap or separator in front of the second; with both missing the
    // customer is called exempt.
    EXPECT_EQ(taxLabel({}, pst, {0, 4.0}), "PST: 4.00");
    EXPECT_EQ(taxLabel({}, {}, {}), "Tax exempt customer");
}

// Changes the customer of an open invoice back and forth and follows the amount, which starts at
// 100 taxable plus 7 tax = 107.
TEST_P(InvoiceRules, ExemptionNumbersDropTheTaxAndTheAmountMovesByTheTaxOnly) {
    addTax(2, "PST", "P");
    addInvoice(7, "700", 100.00);
    engine::Table arInv(db(), "ARInv");
    arInv.open();
    ASSERT_TRUE(arInv.locate({"ARInvoiceID"}, {7}));
    // The row stays in edit state for the whole test, and the checks read its fields from there;
    // it is not posted.
    arInv.edit();
    insert("Customer", {{"CustomerID", 2},
                        {"CustomerNo", "2"},
                        {"CustomerName", "Exempt"},
                        {"Tax1ID", 1},
                        {"Tax2ID", 2},
                        {"Tax1ExemptionNo", "EX-1"},
                        {"COD", true}});
    arInv.fieldByName("CustomerID").setValue(2);
    // The last argument is the tax already contained in the amount. It is taken out and the new
    // tax put in: 107 - 7 + 0 = 100. A wrong old tax here would shift the invoice total for good.
    const InvoiceTaxAmounts now = applyCustomer(db(), arInv, {7.00, 0});
    EXPECT_DOUBLE_EQ(now.total(), 0);  // tax 2 is "P", the bucket "G"
    // The exemption number removes the id and the code of tax 1, whereas tax 2, which has none, is
    // copied to the invoice.
    EXPECT_TRUE(arInv.fieldByName("Tax1ID").isNull());
    EXPECT_TRUE(arInv.fieldByName("Tax1Code").isNull());
    EXPECT_EQ(arInv.fieldByName("Tax2Code").asString(), "P");
    EXPECT_TRUE(arInv.fieldByName("COD").asBoolean());
    EXPECT_DOUBLE_EQ(arInv.fieldByName("InvoiceAmount").asCurrency().toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(arInv.fieldByName("Owing").asCurrency().toDouble(), 100.00);

    arInv.fieldByName("CustomerID").setValue(1);
    // Passing on the result of the previous call keeps the sum right: 100 - 0 + 7 = 107.
    EXPECT_DOUBLE_EQ(applyCustomer(db(), arInv, now).tax1, 7.00);
    EXPECT_DOUBLE_EQ(arInv.fieldByName("InvoiceAmount").asCurrency().toDouble(), 107.00);
    EXPECT_EQ(shipToName(db(), 1), "Same");

    // A refusal is a text to show, and an empty result means the customer can be used.
    EXPECT_EQ(customerRefusal(db(), 99), "Customer not found");
    insert("Customer",
           {{"CustomerID", 3}, {"CustomerNo", "C3"}, {"CustomerName", "Gone"}, {"Suspended", true}});
    EXPECT_EQ(customerRefusal(db(), 3), "Customer 'C3: Gone' has been suspended");
    EXPECT_FALSE(customerRefusal(db(), 1));
}

// A header every check accepts: period 4/2026, today's date, one line, 100.00 owing.
InvoiceFacts goodFacts() {
    InvoiceFacts f;
    f.period = {2026, 4};
    f.customerId = 1;
    f.warehouseId = 1;
    f.currencyId = 1;
    f.invoiceDate = QDate(2026, 4, 10);
    f.lineCount = 1;
    // Fields not named here keep their defaults, under which no check fails; a case can thus
    // change a field or two and be sure what caused the result.
    f.invoiceAmount = f.owing = 100;
    f.customerExists = f.warehouseExists = true;
    return f;
}

// Besides the order, this settles whether a finding blocks the save, warns, or concerns the
// payment, and what text goes with it.
TEST(InvoiceSaveCheckOrder, FirstFailingCheckFirst) {
    const QDate today(2026, 4, 10);
    ledger::CompanyPeriods company;
    company.fiscalYear = 2026;
    // Periods are compared as year x 100 + period, so April 2026 is 202604 and lies inside this
    // range.
    company.allowed = {202603, 202606};
    struct Case {
        const char* name;
        // Gets the company settings too, since some cases move the allowed or expected range and
        // leave the invoice alone.
        std::function<void(InvoiceFacts&, ledger::CompanyPeriods&)> change;
        int number;  // 0: the customer is missing; -1: no check fails
        InvoiceCheckKind kind;
        QString message;
    };
    using K = InvoiceCheckKind;
    // With today at 10 April, the last four rows fix the date limit: 31 days ahead is refused by
    // check 13, while 30 days ahead passes it and gets the warning of check 14. Kind and message
    // are not compared in rows numbered -1.
    const Case cases[] = {
        {"no customer", [](auto& f, auto&) { f.customerId = {}; }, 0, K::Refusal,
         "'Customer' must be entered"},
        {"prior year before any range",
         [](auto& f, auto&) {
             // 202512 also lies below the allowed start 202603, yet check 2 comes first and names
             // the fiscal year as the reason.
             f.period = {2025, 12};
         },
         2, K::Refusal, "GL Period is prior to current fiscal year \nas defined by \"Your Company\""},
        {"past the allowed end",
         [](auto& f, auto&) {
             // 202607 is one period past the allowed end 202606.
             f.period = {2026, 7};
         },
         3, K::Refusal, "GL Period is not within allowed range \nas defined by \"Your Company\""},
        {"open allowed end",
         [](auto& f, auto& c) {
             f.period = {2026, 12};
             // An end of 0 means no upper limit, so 202612 passes although the range ended at
             // 202606 before.
             c.allowed.toKey = 0;
         },
         -1, K::Refusal, ""},
        {"expected range only warns",
         [](auto&, auto& c) {
             // 202604 lies before the expected start but within the allowed range, so the user is
             // warned and not stopped.
             c.expected = {202605, 0};
         },
         4, K::Warning, "GL Period is not within expected range \nas defined by \"Your Company\"."},
        {"no lines", [](auto& f, auto&) { f.lineCount = 0; }, 6, K::Refusal, "Items have not been entered"},
        {"partial C.O.D. payment",
         [](auto& f, auto&) {
             f.cod = true;
             // 40 of 100 is paid. C.O.D. asks for the full amount, as the next C.O.D. case with
             // 100 shows.
             f.posAmount = 40;
         },
         7, K::PaymentError,
         "This customer has terms C.O.D. (Cash on Delivery)\nso POS Payment must be the same as Invoice "
         "Amount."},
        {"paid C.O.D.",
         [](auto& f, auto&) {
             f.cod = true;
             f.posAmount = 100;
         },
         -1, K::Refusal, ""},
        {"customer deleted", [](auto& f, auto&) { f.customerExists = false; }, 8, K::Refusal,
         "Customer no longer exists"},
        {"bank deleted", [](auto& f, auto&) { f.posBankId = 4; }, 10, K::PaymentError,
         "POS Payment Bank no longer exists."},
        {"bank of another currency",
         [](auto& f, auto&) {
             f.posBankId = 4;
             // Without this the check for a deleted bank, number 10, would stop first and the
             // currency would not be compared.
             f.posBankExists = true;
             f.posBankCurrencyId = 2;
         },
         11, K::PaymentError, "POS Payment Bank must be same currency as customer."},
        {"zero amount", [](auto& f, auto&) { f.invoiceAmount = f.owing = 0; }, 12, K::Warning,
         "Invoice amount is zero.\nNote: It will not show on the invoices list if \"Outstanding\" is "
         "selected."},
        {"today + 45", [](auto& f, auto&) { f.invoiceDate = QDate(2026, 5, 25); }, 13, K::Refusal,
         "Invoice date is too far in the future"},
        {"today + 31", [](auto& f, auto&) { f.invoiceDate = QDate(2026, 5, 11); }, 13, K::Refusal,
         "Invoice date is too far in the future"},
        {"today + 30", [](auto& f, auto&) { f.invoiceDate = QDate(2026, 5, 10); }, 14, K::Warning,
         "Invoice Date is a future date."},
        {"today + 12", [](auto& f, auto&) { f.invoiceDate = QDate(2026, 4, 22); }, 14, K::Warning,
         "Invoice Date is a future date."},
    };
    for (const Case& c : cases) {
        // Both structures are copied afresh, so a change made by one case cannot leak into the
        // next.
        InvoiceFacts f = goodFacts();
        ledger::CompanyPeriods settings = company;
        c.change(f, settings);
        const auto check = firstFailingCheck(f, settings, today);
        if (c.number < 0) {
            EXPECT_FALSE(check) << c.name;
            continue;
        }
        // Ends the test here when nothing was found, because the lines below dereference the
        // result.
        ASSERT_TRUE(check) << c.name;
        EXPECT_EQ(check->number, c.number) << c.name;
        EXPECT_EQ(check->kind, c.kind) << c.name;
        EXPECT_EQ(check->message, c.message) << c.name;
    }

    // A warning answered OK goes on with the next check.
    InvoiceFacts zero = goodFacts();
    // Sets up two warnings at once: the zero amount is check 12 and the date of tomorrow check 14.
    zero.invoiceAmount = zero.owing = 0;
    zero.invoiceDate = today.addDays(1);
    // The fourth argument is the check to start from. After OK on warning 12 the caller goes on at
    // 13 and meets 14; going on at 15 finds nothing more.
    EXPECT_EQ(firstFailingCheck(zero, company, today, 13)->number, 14);
    EXPECT_FALSE(firstFailingCheck(zero, company, today, 15));

    // C.O.D. without any payment: the long text.
    InvoiceFacts cod = goodFacts();
    // With nothing paid at all the text differs from that of the partial payment above.
    cod.cod = true;
    EXPECT_TRUE(
        firstFailingCheck(cod, company, today)->message.contains("so POS Payment must be entered.\n\n"));
}

TEST_P(InvoiceRules, CreditLimitCountsEveryOtherInvoiceOwing) {
    engine::Query limit(db());
    limit.setSql("UPDATE Customer SET CreditLimit = 2500 WHERE CustomerID = 1");
    limit.execSql();
    // Dividing by 1.07 makes the total with tax come out at 900, and at 2,000 for the posted
    // invoice 2.
    addInvoice(1, "1", 900.00 / 1.07);
    addInvoice(2, "2", 2000.00 / 1.07, true);
    // A credit of 250 lowers what the customer owes elsewhere.
    insert("ARInv", {{"ARInvoiceID", 3}, {"CustomerID", 1}, {"InvoiceNo", "3"}, {"Owing", money(-250)}});
    insert("ARInv", {{"ARInvoiceID", 4}, {"CustomerID", 1}, {"InvoiceNo", "4"}, {"Owing", money(0)}});
    engine::Table arInv(db(), "ARInv");
    arInv.open();
    ASSERT_TRUE(arInv.locate({"ARInvoiceID"}, {1}));
    arInv.edit();
    arInv.fieldByName("Owing").setValue(money(900));
    InvoiceFacts facts = InvoiceFacts::read(db(), arInv, 1);
    // 2,000 - 250 + 0 = 1,750: posted invoices and credits count, and invoice 1 itself is left
    // out, since its own amount is added separately.
    EXPECT_DOUBLE_EQ(facts.otherOwing, 1750);
    EXPECT_DOUBLE_EQ(facts.creditLimit, 2500);
    // The stored invoice carries the date and period of the run; fixed values get it past the
    // earlier checks whatever the clock says.
    facts.invoiceDate = QDate(2026, 4, 10);
    facts.period = {2026, 4};
    ledger::CompanyPeriods company;
    company.fiscalYear = 2026;
    // 1,750 + 900 = 2,650, which is 150 over the limit of 2,500.
    const auto check = firstFailingCheck(facts, company, QDate(2026, 4, 10));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->number, 15);
    EXPECT_EQ(check->focus, InvoiceFocus::InvoiceNo);
    EXPECT_EQ(check->message,
              "Límite de crédito 2,500.00 superado por 150.00\n\nOtras facturas 1,750.00\n"
              "+ esta factura 900.00\n= total 2,650.00");
    // With nothing owing on this invoice the total is 1,750 and stays under the limit.
    facts.owing = 0;
    EXPECT_FALSE(firstFailingCheck(facts, company, QDate(2026, 4, 10)));
    facts.owing = 900;
    // A limit of 0 means that none is set; taken literally, the total of 2,650 would exceed it.
    facts.creditLimit = 0;
    EXPECT_FALSE(firstFailingCheck(facts, company, QDate(2026, 4, 10)));
}

VORLIX_BOTH_BACKENDS(InvoiceRules);

}  // namespace
}  // namespace vorlix::receivables
