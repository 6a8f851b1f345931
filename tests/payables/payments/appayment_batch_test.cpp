// The AutoCreate batch: what the selection takes and leaves, the payments and
// lines it writes, the negative payment it drops, the first id in a company
// without a counter row, and a batch that fails or is refused its counter
// leaving nothing; then the checks before it runs, in their order.
#include "appayment_fixture.h"

#include "engine/EngineError.h"
#include "payables/payments/APPaymentBatch.h"
#include "payables/payments/APPaymentBatchChecks.h"

namespace vorlix::payables {
namespace {

// The due cut-off lies eleven days after the payment date, so a discount that expires at payment
// and an invoice that falls due at the cut-off can be told apart in the results.
const QDate kDue(2021, 3, 31);
const QDate kBatchPaid(2021, 3, 20);
using engine::Currency;

class APPaymentBatchTest : public test::APPaymentTest {
  protected:
    // Vendor 0 sets no vendor limit. The due date and the payment date go in as separate members:
    // the first bounds which invoices are selected, the second decides whether a discount still
    // applies and becomes ChequeDate.
    APPaymentBatch::Outcome run(qint64 vendor = 0, qint64 currency = 1) {
        APPaymentBatch batch(db());
        return batch.run({currency, vendor, kDue, kBatchPaid, {2021, 3}, 1});
    }
    // Rows are sorted by ChequeID because the tests compare whole lists. A payment without a
    // cheque number reads "-" in the second place.
    QStringList payments() {
        return rows(
            "SELECT ChequeID, ChequeNo, VendorID, BankID, GLYear, GLPeriod, ChequeDate, ChequeAmount, "
            "Reconciled, Posted, Void, PaidBy FROM APCheq ORDER BY ChequeID");
    }
    QStringList lines() {
        return rows("SELECT ChequeID, Seq, APInvoiceID, PaymentAmount FROM APInvChq ORDER BY ChequeID, Seq");
    }
};

// Seven invoices, of which three pass the selection. Each of the other four fails for a single
// reason, so a broken condition shows up as an extra line or payment.
TEST_P(APPaymentBatchTest, PaysEachVendorsDueInvoicesOnOneUnnumberedCheque) {
    addDueInvoice(10, 1, 600, kDue, 12, kBatchPaid);  // discount up to the payment date: 588.00
    addDueInvoice(11, 1, 75, kDue.addDays(-9));
    addDueInvoice(12, 1, 40, kDue.addDays(1));               // due later
    // The discount ended on 19 March, one day before payment, so the 12 is not deducted although
    // the invoice itself is due.
    addDueInvoice(20, 2, 300, kDue, 12, kBatchPaid.addDays(-1));  // discount date passed: 300.00
    addDueInvoice(21, 2, 90, kDue, 0, {}, false);            // unposted
    addDueInvoice(22, 2, 0, kDue);                           // owing nothing
    // Vendor 3 is set up in currency 2 while the batch runs for currency 1.
    addDueInvoice(30, 3, 500, kDue);                         // another currency

    const APPaymentBatch::Outcome done = run();
    // Selected counts invoices (10, 11 and 20), created counts payments, one for each of vendors 1
    // and 2.
    EXPECT_EQ(done.selected, 3);
    EXPECT_EQ(done.created, 2);
    // Vendor 1 is paid 600 - 12 + 75 = 663 on one payment, vendor 2 the undiscounted 300.
    EXPECT_EQ(payments(), (QStringList{"1 - 1 1 2021 3 2021-03-20 663 False False False 2",
                                       "2 - 2 1 2021 3 2021-03-20 300 False False False 2"}));
    EXPECT_EQ(lines(), (QStringList{"1 1 10 588", "1 2 11 75", "2 1 20 300"}));
    // No counter row existed before the run: numbering began at 1, used 1 and 2, and left a row
    // holding 3, the next free id.
    EXPECT_EQ(rows("SELECT NextChequeID FROM APChqCtl"), QStringList{"3"});

    // Both vendors now have an unposted payment: a second run creates none.
    EXPECT_EQ(run().created, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq"), 2);
}

// The line amount is a static calculation, so this test needs no database and runs once instead of
// once per backend. The discount date itself still counts: 600 - 12 = 588 on the day, 600 a day
// later. A discount already taken, or one with no date, leaves the full 600.
TEST(APPaymentBatchLine, TakesTheDiscountOnlyUntilItsDateAndOnce) {
    const Currency owing = Currency::fromDouble(600), discount = Currency::fromDouble(12);
    struct Case {
        QDate discountDate;
        bool taken;
        double line;
    } cases[] = {{kBatchPaid, false, 588},
                 {kBatchPaid.addDays(5), false, 588},
                 {kBatchPaid.addDays(-1), false, 600},
                 {kBatchPaid, true, 600},
                 {QDate(), false, 600}};
    for (const Case& c : cases)
        EXPECT_EQ(APPaymentBatch::lineAmount(owing, discount, c.discountDate, c.taken, kBatchPaid),
                  Currency::fromDouble(c.line))
            << c.discountDate.toString(Qt::ISODate).toStdString() << " taken " << c.taken;
}

// Vendor 1 nets 120 - 170 = -50 and gets no payment; vendor 2 nets 100 - 100 = 0 and gets one,
// with both lines, so that the two invoices settle each other.
TEST_P(APPaymentBatchTest, ANegativePaymentIsDroppedAndOneNettingZeroKept) {
    addDueInvoice(10, 1, 120, kDue);
    addDueInvoice(11, 1, -170, kDue);
    addDueInvoice(20, 2, 100, kDue);
    addDueInvoice(21, 2, -100, kDue);

    EXPECT_EQ(run().created, 1);
    // The surviving payment has id 1, so the dropped one of vendor 1 used up no number.
    EXPECT_EQ(rows("SELECT ChequeID, VendorID, ChequeAmount FROM APCheq"), QStringList{"1 2 0"});
    EXPECT_EQ(lines(), (QStringList{"1 1 20 100", "1 2 21 -100"}));
}

TEST_P(APPaymentBatchTest, VendorsWithAnOpenPaymentAreLeftOutButAVoidChequeLeavesOthersIn) {
    addDueInvoice(10, 1, 100, kDue);
    addDueInvoice(20, 2, 200, kDue);
    addPayment(7, 1, 10, kBatchPaid);                             // Alpha: unposted
    // This row has a Null VendorID. In SQL a NOT IN test against a list that holds a Null is never
    // true, so a selection written that way would leave out vendor 2 as well.
    addPayment(8, QVariant(), 0, QDate(), 2, "1500", true);  // a void cheque number, unposted
    {
        // The inner block ends the table object before the batch runs, because the batch asks for
        // this control table exclusively. The counter starts at 9, above the seeded ids 7 and 8.
        engine::Table ctl(db(), "APChqCtl");
        ctl.open();
        ctl.appendRecord({9});
    }

    EXPECT_EQ(run().created, 1);
    EXPECT_EQ(rows("SELECT ChequeID, VendorID, ChequeAmount FROM APCheq WHERE ChequeID = 9"),
              QStringList{"9 2 200"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq"), 3);
}

TEST_P(APPaymentBatchTest, AVendorLimitPaysThatVendorOnly) {
    addDueInvoice(10, 1, 100, kDue);
    addDueInvoice(20, 2, 200, kDue);
    EXPECT_EQ(run(2).created, 1);
    EXPECT_EQ(rows("SELECT VendorID FROM APCheq"), QStringList{"2"});
    // The second run has no limit, yet creates one payment only: vendor 2 already has an unposted
    // one from the first run.
    EXPECT_EQ(run(0).created, 1);
    EXPECT_EQ(rows("SELECT VendorID FROM APCheq ORDER BY ChequeID"), (QStringList{"2", "1"}));
}

TEST_P(APPaymentBatchTest, AFailedBatchWritesNothingAndLeavesTheCounter) {
    addDueInvoice(10, 1, 100, kDue);
    addDueInvoice(20, 2, 200, kDue);
    addVendor(4, "V4", "Gamma");
    // Vendor 1 would get id 1 and vendor 2 then collides with this row, so the failure comes after
    // work has begun. The row is posted and belongs to vendor 4, which keeps vendors 1 and 2 in
    // the selection.
    insert("APCheq", {{"ChequeID", 2}, {"VendorID", 4}, {"Posted", true}});  // the second id is taken

    APPaymentBatch batch(db());
    EXPECT_THROW(batch.run({1, 0, kDue, kBatchPaid, {2021, 3}, 1}), engine::EngineError);
    // The one payment left is the seeded row; the one for vendor 1 was rolled back with the rest.
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInvChq"), 0);
    // Accepts both an absent counter row and one still at 1; only an advanced counter fails.
    EXPECT_EQ(count("SELECT COUNT(*) FROM APChqCtl WHERE NextChequeID > 1"), 0);
}

TEST_P(APPaymentBatchTest, ACounterHeldElsewhereAsksRetryCancel) {
    addDueInvoice(10, 1, 100, kDue);
    // A second connection holds the table for the whole test. The exclusive flag has to be set
    // before open to take effect.
    engine::Table held(company.server().openAnother(), "APChqCtl");
    held.exclusive = true;
    held.open();
    // The answers are used in order: Retry leads to a second attempt and a second prompt, Cancel
    // ends the batch. Hence the message appears twice in the log.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);

    const APPaymentBatch::Outcome done = run();
    EXPECT_TRUE(done.cancelled);
    EXPECT_EQ(done.created, 0);
    EXPECT_EQ(company.dialogs().log(),
              (QStringList{"retryCancel: Unable to open AP Cheque Control table exclusively.",
                           "retryCancel: Unable to open AP Cheque Control table exclusively."}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq"), 0);
}

TEST_P(APPaymentBatchTest, TheBankIsTheFirstByNameOfTheCurrency) {
    // The lower-case name checks that case is ignored: compared by character code, "Zeta dollars"
    // would come before "alpha dollars" and bank 1 would be returned.
    insert("Bank", {{"BankID", 2}, {"BankName", "alpha dollars"}, {"CurrencyID", 1}});
    EXPECT_EQ(firstBankOfCurrency(db(), 1), 2);
    EXPECT_EQ(firstBankOfCurrency(db(), 2), 3);
    EXPECT_EQ(firstBankOfCurrency(db(), 5), std::nullopt);
    EXPECT_TRUE(noBankMessage().startsWith("No bank found for selected currency.\n\nIf you don't have"));
    EXPECT_EQ(noBankMessage().count('\n'), 7);
}

INSTANTIATE_TEST_SUITE_P(Backends, APPaymentBatchTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

// A failure injected where the counter is written, through a trigger of SQLite's own.
class APPaymentBatchFault : public APPaymentBatchTest {
  protected:
    void sql(const QString& text) {
        engine::Query q(db());
        q.sql = {text};
        q.execSql();
    }
};

// With no counter row yet, the batch has to insert one, which is what fires the trigger. Payments
// that survived this failure would hold ids the counter never recorded, and the next run would
// give them out again.
TEST_P(APPaymentBatchFault, ACounterThatCannotBeWrittenLeavesNoPaymentToNumberAgain) {
    addDueInvoice(10, 1, 100, kDue);
    addDueInvoice(20, 2, 200, kDue);
    sql("CREATE TRIGGER refuse_counter BEFORE INSERT ON APChqCtl "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(run(), engine::EngineError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInvChq"), 0);

    sql("DROP TRIGGER refuse_counter");
    // The same ids 1 and 2 are handed out once the trigger is gone, which shows that the failed
    // run left neither rows nor a moved counter.
    EXPECT_EQ(run().created, 2);
    EXPECT_EQ(rows("SELECT ChequeID, VendorID FROM APCheq ORDER BY ChequeID"), (QStringList{"1 1", "2 2"}));
    EXPECT_EQ(rows("SELECT NextChequeID FROM APChqCtl"), QStringList{"3"});
}

// A derived fixture is a suite of its own and needs its own instantiation. It lists SQLite alone
// because RAISE(ABORT) inside a trigger body is SQLite syntax.
INSTANTIATE_TEST_SUITE_P(Backends, APPaymentBatchFault, ::testing::Values(engine::Backend::SQLite),
                         [](const auto&) { return "SQLite"; });

// Several rows break more than one rule, so the expected message proves which check comes first.
// The first row has no fiscal year, no period and a date 60 days ahead, and must report the fiscal
// year.
TEST(APPaymentBatchChecks, RefuseInTheirOrder) {
    const QDate today(2021, 3, 10);
    ledger::CompanyPeriods company;
    company.fiscalYear = 2021;
    // Periods are written as year * 100 + month. 2021/6 is 202106: inside the allowed range but
    // outside the expected one, so it only warns, while 2022/1 is 202201 and is refused.
    company.allowed = {202101, 202112};
    company.expected = {202102, 202104};
    struct Case {
        ledger::FiscalPeriod period;
        QDate date;
        int fiscalYear;
        // The first flag passes the expected-range warning, the second the future-date warning. An
        // answered warning lets the later checks run: with the first flag set, 2021/6 goes on to
        // be refused for its date, 31 days ahead, where 30 days only warns.
        BatchWarningsAnswered answered;
        std::optional<BatchFocus> focus;
        QString startOfMessage;
        bool warning;
    } cases[] = {
        {{0, 0},
         today.addDays(60),
         0,
         {},
         BatchFocus::Period,
         "Current fiscal year is not yet defined...",
         false},
        {{0, 3},
         today.addDays(60),
         2021,
         {},
         BatchFocus::Year,
         "Field 'Year of Period' must have a value",
         false},
        {{2020, 12},
         today,
         2021,
         {},
         BatchFocus::Period,
         "GL Period is prior to current fiscal year ",
         false},
        {{2021, 0}, today, 2021, {}, BatchFocus::Period, "Field 'Period' must have a value", false},
        {{2022, 1}, today, 2021, {}, BatchFocus::Period, "GL Period is not within allowed range ", false},
        {{2021, 6},
         today.addDays(60),
         2021,
         {},
         BatchFocus::Period,
         "GL Period is not within expected range ",
         true},
        {{2021, 6},
         today.addDays(31),
         2021,
         {true, false},
         BatchFocus::ChequeDate,
         "Payment date is too far in the future",
         false},
        {{2021, 3},
         today.addDays(30),
         2021,
         {},
         BatchFocus::ChequeDate,
         "Payment Date is a future date.",
         true},
        {{2021, 3}, today.addDays(30), 2021, {false, true}, std::nullopt, "", false},
        {{2021, 3}, today, 2021, {}, std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        company.fiscalYear = c.fiscalYear;
        const auto refusal = checkBatchInputs(c.period, c.date, company, today, c.answered);
        SCOPED_TRACE(c.startOfMessage.toStdString());
        // ASSERT ends the test on a mismatch, so the focus read below is present whenever there is
        // a refusal.
        ASSERT_EQ(refusal.has_value(), c.focus.has_value());
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->focus, *c.focus);
        EXPECT_TRUE(refusal->message.startsWith(c.startOfMessage)) << refusal->message.toStdString();
        EXPECT_EQ(refusal->warningOnly, c.warning);
    }
}

}  // namespace
}  // namespace vorlix::payables
