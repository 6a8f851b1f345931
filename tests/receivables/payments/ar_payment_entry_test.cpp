// One AR payment without a window: numbering and defaults, the bank that
// follows the customer, the period of the date, the lines with their fill,
// checks, write-offs and running total, AutoCreate, the save questions, the
// posted lock and Cancel putting the lines back.
#include "payment_fixture.h"

#include "receivables/payments/ARPaymentEntry.h"
#include "shell/ShellContext.h"

#include <sqlite3.h>

namespace vorlix::receivables {
namespace {

using engine::Currency;
using engine::DatasetState;

// Each test drives the entry's tables directly: setting a field runs the defaults and checks tied
// to it, and posting a line runs the line checks. Questions are answered in advance through
// company.dialogs(), and refusals arrive as exceptions that error() turns into text. Rows are then
// read back and compared as strings.
class ARPaymentEntryTest : public test::PaymentTest {
  protected:
    // A new payment of customer 1 dated `date`.
    std::unique_ptr<ARPaymentEntry> newPayment(QDate date = QDate(2026, 5, 25)) {
        // startNew must come first, because it opens the record that the two field values go into.
        // It is checked with EXPECT rather than ASSERT, since gtest's ASSERT macros return without
        // a value and so don't compile in a function that returns one.
        auto entry = std::make_unique<ARPaymentEntry>(db());
        EXPECT_TRUE(entry->startNew());
        entry->tblARPmt.fieldByName("CustomerID").setValue(1);
        entry->tblARPmt.fieldByName("PaymentDate").setValue(date);
        return entry;
    }
    // Adds and posts one line. Without `amount` the line keeps what choosing the invoice filled
    // in, so an invoice owing 400 with 6 of discount still open is stored as 394 and 6.
    static void addLine(ARPaymentEntry& p, qint64 invoice, std::optional<double> amount = std::nullopt) {
        engine::Table& t = p.lines.tblARInvPmt;
        t.append();
        t.fieldByName("ARInvoiceID").setValue(invoice);
        // Set after the invoice, because choosing the invoice fills the amount and would overwrite
        // a value entered earlier.
        if (amount)
            t.fieldByName("PaymentAmount").setValue(money(*amount));
        t.post();
    }
    // Runs an action and returns its refusal as text. An empty string and "(accepted)" mean
    // different things: "" is an action that stopped with an exception carrying no message, as
    // after a dialog has already spoken to the user, while "(accepted)" means nothing was thrown.
    static QString error(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(accepted)";
    }
    // Writes a payment and its two lines straight into the tables, past the entry's own checks, so
    // that startEdit has something stored to load. The lines of 100 and 50 add up to the cheque
    // amount of 150. Invoices 11 and 12 are only referred to here; the tests create them first
    // with addOwing.
    void storedPayment(qint64 id, bool posted = false) {
        insert("ARPmt", {{"PaymentID", id},
                         {"CustomerID", 1},
                         {"BankID", 1},
                         {"PaidBy", 1},
                         {"PaymentDate", QDate(2026, 5, 25)},
                         {"GLYear", 2026},
                         {"GLPeriod", 5},
                         {"ChequeAmount", money(150)},
                         {"Posted", posted}});
        insert("ARInvPmt",
               {{"ARInvoiceID", 11}, {"PaymentID", id}, {"Seq", 1}, {"PaymentAmount", money(100)}});
        insert("ARInvPmt",
               {{"ARInvoiceID", 12}, {"PaymentID", id}, {"Seq", 2}, {"PaymentAmount", money(50)}});
    }
    // Changes the month in the company record that the shell context holds, so an entry that is
    // already open works out its next period from the new value.
    void setYearEndMonth(int month) {
        engine::Table& c = company.context().tblCompany();
        c.edit();
        c.fieldByName("YearEndMonth").setValue(month);
        c.post();
    }
};

TEST_P(ARPaymentEntryTest, NewPaymentTakesItsIdDefaultsBankAndPeriod) {
    // The id is taken when the payment is started, not when it is saved: the payment gets 75 and
    // the counter already reads 76 although nothing has been posted.
    insert("ARPmtCtl", {{"NextPaymentID", 75}});
    ARPaymentEntry p(db());
    ASSERT_TRUE(p.startNew());
    engine::Table& t = p.tblARPmt;
    EXPECT_EQ(t.fieldByName("PaymentID").asInteger(), 75);
    EXPECT_EQ(rows("SELECT NextPaymentID FROM ARPmtCtl"), QStringList{"76"});
    // 2 is the cheque entry, the one for which the save checks demand a reference.
    EXPECT_EQ(t.fieldByName("PaidBy").asInteger(), 2);
    EXPECT_EQ(t.fieldByName("PaymentDate").asDate(), QDate::currentDate());
    EXPECT_FALSE(t.fieldByName("Posted").asBoolean());
    EXPECT_FALSE(t.fieldByName("Reconciled").asBoolean());

    t.fieldByName("CustomerID").setValue(1);
    EXPECT_EQ(t.fieldByName("BankID").asInteger(), 2);  // "alpha euros" comes first by name
    // Bank 1 is chosen by hand, then the same customer is set again. The bank must survive because
    // its currency still suits the customer. Customer 2 has another currency, so there the bank is
    // replaced, by 3.
    t.fieldByName("BankID").setValue(1);
    t.fieldByName("CustomerID").setValue(1);
    EXPECT_EQ(t.fieldByName("BankID").asInteger(), 1);  // same currency: kept
    t.fieldByName("CustomerID").setValue(2);
    EXPECT_EQ(t.fieldByName("BankID").asInteger(), 3);

    // With a year ending in September, period 1 is October and the fiscal year carries the number
    // of the calendar year it ends in. 20 January 2025 is therefore period 4 of 2025 (October,
    // November, December, January), 30 September 2024 is period 12 of 2024, and the next day opens
    // period 1 of 2025.
    setYearEndMonth(9);
    const struct {
        QDate date;
        int year, period;
    } dates[] = {
        {QDate(2025, 1, 20), 2025, 4}, {QDate(2024, 9, 30), 2024, 12}, {QDate(2024, 10, 1), 2025, 1}};
    for (const auto& d : dates) {
        // Setting the date is enough to refresh year and period; no post is needed in between.
        t.fieldByName("PaymentDate").setValue(d.date);
        EXPECT_EQ(t.fieldByName("GLYear").asInteger(), d.year) << d.date.toString().toStdString();
        EXPECT_EQ(t.fieldByName("GLPeriod").asInteger(), d.period) << d.date.toString().toStdString();
    }
}

TEST_P(ARPaymentEntryTest, InvoiceChoiceFillsByTheDiscountDateAndLinesKeepTheTotal) {
    // Terms of 1.5 % within 15 days of 10 May give a discount of 6.00 on 400.00, open until 25
    // May, which is exactly the date of this payment. The last day still counts.
    addOwing(11, "1234", 400, 400, true, QDate(2026, 5, 10), 1.5, 15);
    addOwing(12, "1235", 500, 500);
    auto p = newPayment(QDate(2026, 5, 25));
    engine::Table& line = p->lines.tblARInvPmt;
    addLine(*p, 11);
    // The columns are payment, sequence, invoice, payment amount, discount, write-off and
    // write-off account, with "-" for null. Here 394 is the 400 owing less the 6 of discount.
    EXPECT_EQ(paymentLines(), QStringList{"1 1 11 394 6 - -"});
    EXPECT_EQ(p->lines.linesTotal, Currency::fromDouble(394));
    // With a line present the customer is locked, since the lines pay invoices of that customer.
    EXPECT_EQ(error([&] { p->tblARPmt.fieldByName("CustomerID").setValue(2); }),
              "Customer cannot be changed unless invoices are removed first");

    line.append();
    // The duplicate is refused as soon as the invoice is chosen, not at post. The new line stays
    // open afterwards, so the next statement can pick another invoice on it.
    EXPECT_EQ(error([&] { line.fieldByName("ARInvoiceID").setValue(11); }),
              "Invoice '1234' is already on this payment");
    line.fieldByName("ARInvoiceID").setValue(12);
    line.fieldByName("PaymentAmount").setValue(money(300));
    line.post();  // a partial payment is stored silently
    EXPECT_TRUE(company.dialogs().log().isEmpty()) << company.dialogs().lastLine().toStdString();
    EXPECT_EQ(p->lines.linesTotal, Currency::fromDouble(694));

    // Removes the line of invoice 11 so that the invoice may be chosen again under a later date.
    // The new line gets sequence 3: the freed number 1 is not used again.
    line.first();
    line.deleteRecord();
    // Unlike the customer, the date may change while lines exist. The line already stored for
    // invoice 12 keeps its 300; the new date counts for the invoice chosen next, which is now
    // filled with the full 400 and no discount.
    p->tblARPmt.fieldByName("PaymentDate").setValue(QDate(2026, 5, 26));
    addLine(*p, 11);  // a day after the discount date
    EXPECT_EQ(paymentLines(), (QStringList{"1 2 12 300 - - -", "1 3 11 400 - - -"}));
    EXPECT_EQ(p->lines.linesTotal, Currency::fromDouble(700));

    // An edit must take the old amount out of the running total before adding the new one: 700 -
    // 400 + 350 = 650.
    line.last();
    line.edit();
    line.fieldByName("PaymentAmount").setValue(money(350));
    line.post();
    EXPECT_EQ(p->lines.linesTotal, Currency::fromDouble(650));
    line.deleteRecord();
    // Taking 300 from this false total would leave 699. Zero shows that the total is reset once
    // the last line is gone, so an earlier drift can't outlive the lines.
    p->lines.linesTotal = Currency::fromDouble(999);  // whatever had accumulated
    line.first();
    line.deleteRecord();
    EXPECT_EQ(p->lines.linesTotal, Currency());
}

TEST_P(ARPaymentEntryTest, LineChecksDiscountsAndWriteOffs) {
    addOwing(11, "1234", 400, 400, true, QDate(2026, 5, 10), 1.5, 15);
    addOwing(12, "1235", 500, 500);
    auto p = newPayment(QDate(2026, 5, 25));
    engine::Table& line = p->lines.tblARInvPmt;
    QString focused;
    // Stands in for the grid: a check that stops a line names the column the cursor should go to,
    // and the test remembers the latest one.
    p->lines.focusColumn = [&](const QString& column) { focused = column; };

    line.append();
    // The missing field is ARInvoiceID, but the focus goes to InvoiceNo, the column in which the
    // user picks the invoice.
    EXPECT_EQ(error([&] { line.post(); }),
              "Field 'Invoice' must have a value...\nMake changes or press Esc to undo");
    EXPECT_EQ(focused, "InvoiceNo");
    line.fieldByName("ARInvoiceID").setValue(11);
    // Choosing the invoice filled in 394 and a discount of 6. Raising the payment to 400 leaves
    // the discount in place, so together they come to 406 against 400 owing.
    line.fieldByName("PaymentAmount").setValue(money(400));
    EXPECT_TRUE(error([&] { line.post(); }).contains("\n394.00 if discount is 6.00\n"));
    EXPECT_EQ(focused, "PaymentAmount");
    // 350 + 6 falls short of 400, so now the discount is at fault instead of the payment, and the
    // focus moves to its column.
    line.fieldByName("PaymentAmount").setValue(money(350));
    EXPECT_TRUE(
        error([&] { line.post(); }).startsWith("Discount can only be taken if invoice is fully paid..."));
    EXPECT_EQ(focused, "DiscTakenAmount");
    // The refused line was never stored and uses up no sequence number: the next line is stored as
    // number 1.
    line.cancel();

    // Owing 500.00, paid 450.00, a write-off account: Yes writes off the rest and stops.
    line.append();
    line.fieldByName("ARInvoiceID").setValue(12);
    line.fieldByName("PaymentAmount").setValue(money(450));
    line.fieldByName("WriteOffGLAccountID").setValue(2);
    // The answer has to be queued before the post that raises the question.
    company.dialogs().answer(ui::Answer::Yes);
    // Yes fills in 500 - 450 = 50 as the write-off but still stops the post, with an empty message
    // because there is no error to show. The user sees the amount first, and the second post
    // stores the line.
    EXPECT_EQ(error([&] { line.post(); }), "");
    EXPECT_EQ(company.dialogs().lastLine(), "yesNo: Do you want to write off the remaining 50.00?");
    EXPECT_EQ(focused, "WriteOffAmount");
    line.post();
    EXPECT_EQ(paymentLines(), QStringList{"1 1 12 450 - 50 2"});

    // A write-off amount brings the currency's account; a suspended one is refused.
    line.edit();
    // Amount and account go together: clearing the amount clears the account, and entering one
    // brings account 2 back.
    line.fieldByName("WriteOffAmount").clear();
    EXPECT_TRUE(line.fieldByName("WriteOffGLAccountID").isNull());
    line.fieldByName("WriteOffAmount").setValue(money(50));
    EXPECT_EQ(line.fieldByName("WriteOffGLAccountID").asInteger(), 2);
    // Accounts and subaccounts are checked when the field is set, so these refusals don't wait for
    // the post.
    EXPECT_EQ(error([&] { line.fieldByName("WriteOffGLAccountID").setValue(3); }),
              "GL Account has been suspended");
    EXPECT_EQ(error([&] { line.fieldByName("WriteOffGLAccountID").setValue(99); }),
              "GL Account not found...\nPress Esc or enter a different account no");
    EXPECT_EQ(error([&] { line.fieldByName("WriteOffSubAccount2ID").setValue(7); }),
              "Subaccount not found...\nSelect a different subaccount or press Esc to undo");
    // Inserted only now, so that subaccount 7 can first be refused as not found and then be
    // accepted once it exists.
    insert("GLAcSub2", {{"SubAccountID", 7}, {"SubAccount", "07"}, {"SubAccountName", "Norte"}});
    insert("GLAcSub2", {{"SubAccountID", 8}, {"SubAccount", "08"}, {"SubAccountName", "Sur"}, {"Suspended", true}});
    EXPECT_EQ(error([&] { line.fieldByName("WriteOffSubAccount2ID").setValue(8); }), "Subaccount has been suspended");
    line.fieldByName("WriteOffSubAccount2ID").setValue(7);
    EXPECT_EQ(line.fieldByName("AccountNamewSubs").asString(), "Account 4000 - Norte");
    // 450 + 20 leaves 30 of the 500 uncovered. That is a warning, not a refusal: Cancel stops the
    // post silently with the line still open, and OK stores it as entered.
    line.fieldByName("WriteOffAmount").setValue(money(20));
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_EQ(error([&] { line.post(); }), "");
    EXPECT_TRUE(
        company.dialogs().lastLine().startsWith("okCancel: Payment + write-off does not equal amount owing"));
    company.dialogs().answer(ui::Answer::Ok);
    line.post();
    EXPECT_EQ(paymentLines(), QStringList{"1 1 12 450 - 20 2"});
}

TEST_P(ARPaymentEntryTest, WriteOffFillTakesTheAccountOfTheCustomersCurrency) {
    addOwing(13, "D-1", 80, 80, true, QDate(2026, 5, 10), 0, 0, 2);
    ARPaymentEntry p(db());
    ASSERT_TRUE(p.startNew());
    p.tblARPmt.fieldByName("CustomerID").setValue(2);
    engine::Table& line = p.lines.tblARInvPmt;
    line.append();
    line.fieldByName("ARInvoiceID").setValue(13);
    // The fill command goes through the same account check as typing does. Account 3 was refused
    // as suspended in the test above as well.
    EXPECT_EQ(error([&] { p.lines.writeOff(); }), "GL Account has been suspended");  // dollars write off to 3
    // The refused write-off leaves the line usable: another fill command still works on it and
    // pays the full 80.
    p.lines.payNoDiscount();
    EXPECT_EQ(line.fieldByName("PaymentAmount").asCurrency(), Currency::fromDouble(80));
}

TEST_P(ARPaymentEntryTest, AutoCreateTakesPostedInvoicesInNumberOrder) {
    // Ids and numbers run in different orders on purpose: 1234 is id 13 and 1235 is id 12, so
    // sorting by id would give a different result. Invoice 12 owes 200 of its 300, and the owing
    // amount is what gets paid.
    addOwing(11, "1236", 100, 100, false);
    addOwing(12, "1235", 300, 200);
    addOwing(13, "1234", 50, 50);
    addOwing(14, "1237", 70, 0);  // paid
    auto p = newPayment();
    p->tblARPmt.fieldByName("ChequeAmount").setValue(money(10));
    EXPECT_TRUE(p->lines.autoCreate("Acme Ltd."));
    EXPECT_EQ(paymentLines(), (QStringList{"1 1 13 50 - - -", "1 2 12 200 - - -"}));
    // The unposted invoice is reported by number, while the paid one, 1237, is passed over without
    // a word.
    EXPECT_EQ(
        company.dialogs().log(),
        QStringList{"information: Invoice no. '1236' was not included because it has not been posted yet."});
    // The amount of the payment stays at 10 although the lines total 250; creating lines does not
    // touch it.
    EXPECT_EQ(p->tblARPmt.fieldByName("ChequeAmount").asCurrency(), Currency::fromDouble(10));
    EXPECT_EQ(p->lines.linesTotal, Currency::fromDouble(250));

    // Lines already exist, so a second run asks first. Cancel returns false and keeps both of
    // them.
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_FALSE(p->lines.autoCreate("Acme Ltd."));
    EXPECT_EQ(company.dialogs().lastLine(),
              "okCancel: AutoCreate will replace previous invoice payment lines.");
    EXPECT_EQ(paymentLines().size(), 2);
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_TRUE(p->lines.autoCreate("Acme Ltd."));
    // The replaced lines free no numbers: the new ones continue with 3 and 4. The total must drop
    // the old lines as well, or it would read 500.
    EXPECT_EQ(paymentLines(), (QStringList{"1 3 13 50 - - -", "1 4 12 200 - - -"}));
    EXPECT_EQ(p->lines.linesTotal, Currency::fromDouble(250));

    ARPaymentEntry other(db());
    ASSERT_TRUE(other.startNew());
    other.tblARPmt.fieldByName("CustomerID").setValue(2);
    EXPECT_FALSE(other.lines.autoCreate("Dollar Inc."));
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: There are no outstanding invoices for 'Dollar Inc.'.");
}

TEST_P(ARPaymentEntryTest, EmptyAmountIsFilledFromTheLinesOnYes) {
    addOwing(11, "1234", 150, 150);
    auto p = newPayment(QDate(2026, 5, 25));
    // Paid in cash, so that the missing reference doesn't stop the save before the amount is
    // looked at.
    p->tblARPmt.fieldByName("PaidBy").setValue(1);
    addLine(*p, 11);
    std::optional<PaymentFocus> focused;
    p->focus = [&](PaymentFocus f) { focused = f; };
    // The date is handed to savePayment, so the future-date check doesn't depend on the day the
    // test runs.
    const QDate today(2026, 5, 25);
    company.dialogs().answer(ui::Answer::No);
    EXPECT_FALSE(p->savePayment(today));
    EXPECT_EQ(company.dialogs().lastLine(), "yesNo: Amount is 150.00\nIs this correct?");
    EXPECT_EQ(focused, PaymentFocus::Amount);
    EXPECT_TRUE(p->tblARPmt.fieldByName("ChequeAmount").isNull());
    // Yes only fills the empty amount and still returns false. It takes another call to save the
    // payment, this time without a question.
    company.dialogs().answer(ui::Answer::Yes);
    EXPECT_FALSE(p->savePayment(today));
    EXPECT_EQ(p->tblARPmt.fieldByName("ChequeAmount").asCurrency(), Currency::fromDouble(150));
    EXPECT_TRUE(p->savePayment(today)) << company.dialogs().lastLine().toStdString();
    EXPECT_TRUE(p->PaymentSaved);
    EXPECT_EQ(rows("SELECT PaymentID, CustomerID, BankID, PaidBy, ChequeAmount, GLYear, GLPeriod FROM ARPmt"),
              QStringList{"1 1 2 1 150 2026 5"});
}

TEST_P(ARPaymentEntryTest, CancelPutsBackTheStoredLinesAndPostedPaymentsRefuseChanges) {
    addOwing(11, "1234", 150, 150);
    addOwing(12, "1235", 80, 80);
    addOwing(13, "1236", 90, 90);
    storedPayment(5);
    ARPaymentEntry p(db());
    ASSERT_TRUE(p.startEdit(5));
    engine::Table& line = p.lines.tblARInvPmt;
    addLine(p, 13);
    // Posting a line has put the payment itself into edit, so there is something for cancel to
    // undo. The total counts the stored lines too: 100 + 50 + 90 = 240.
    EXPECT_EQ(p.tblARPmt.state(), DatasetState::Edit);
    EXPECT_EQ(p.lines.linesTotal, Currency::fromDouble(240));
    EXPECT_EQ(paymentLines().last(), "5 3 13 90 - - -");  // numbered after the stored lines
    // Together with the added line this covers the three kinds of change: invoice 11's line is
    // deleted and invoice 12's is cut from 50 to 10. Cancel must reverse each, down to the
    // sequence numbers.
    line.first();
    line.deleteRecord();
    line.first();
    line.edit();
    line.fieldByName("PaymentAmount").setValue(money(10));
    line.post();
    p.cancel();
    EXPECT_EQ(paymentLines(), (QStringList{"5 1 11 100 - - -", "5 2 12 50 - - -"}));
    EXPECT_EQ(p.tblARPmt.state(), DatasetState::Browse);

    // The lock covers the payment and its lines separately, so both are tried, and the row count
    // confirms that the refused delete removed nothing.
    storedPayment(6, true);
    ARPaymentEntry posted(db());
    ASSERT_TRUE(posted.startEdit(6));
    EXPECT_TRUE(error([&] { posted.tblARPmt.edit(); }).startsWith("Posted payments cannot be changed..."));
    posted.lines.tblARInvPmt.first();
    EXPECT_TRUE(
        error([&] { posted.lines.tblARInvPmt.deleteRecord(); }).startsWith("Posted payments cannot be"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ARInvPmt WHERE PaymentID = 6"), QStringList{"2"});
}

VORLIX_BOTH_BACKENDS(ARPaymentEntryTest);

class ARPaymentRestoreFailure : public ARPaymentEntryTest {
  protected:
    // Opens a connection of its own to the company's database file and runs the statement there,
    // outside the engine. A failed ASSERT leaves this helper, not the calling test.
    void sqlite(const char* sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((company.directory() + "/" + engine::Database::kFileName).toUtf8().constData(),
                               &raw),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }
};

TEST_P(ARPaymentRestoreFailure, FailedCancelLeavesTheStoredLinesAsTheyWere) {
    addOwing(11, "1234", 150, 150);
    addOwing(12, "1235", 80, 80);
    addOwing(13, "1236", 90, 90);
    storedPayment(5);
    ARPaymentEntry p(db());
    ASSERT_TRUE(p.startEdit(5));
    addLine(p, 13);
    // The trigger refuses inserts, and cancel needs them to put the stored lines back. It is
    // created after addLine, whose own insert it would otherwise block.
    sqlite(
        "CREATE TRIGGER refuse_line BEFORE INSERT ON ARInvPmt BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QStringList changed = paymentLines();
    EXPECT_TRUE(error([&] { p.cancel(); }).startsWith("disk full"));
    // The lines are the same as before the attempt, so whatever cancel had removed by then was
    // restored along with the failure.
    EXPECT_EQ(paymentLines(), changed);
    // Still in edit, so the user can cancel again. The second try below succeeds, which shows that
    // the failed one did not lose the remembered lines.
    EXPECT_EQ(p.tblARPmt.state(), DatasetState::Edit);
    sqlite("DROP TRIGGER refuse_line");
    p.cancel();
    EXPECT_EQ(paymentLines(), (QStringList{"5 1 11 100 - - -", "5 2 12 50 - - -"}));
}

// SQLite alone, because the test works on the SQLite file and uses its trigger syntax.
INSTANTIATE_TEST_SUITE_P(Backends, ARPaymentRestoreFailure, ::testing::Values(engine::Backend::SQLite),
                         test::backendName);

}  // namespace
}  // namespace vorlix::receivables
