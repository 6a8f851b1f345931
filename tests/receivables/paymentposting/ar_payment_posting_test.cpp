// AR payment posting on both backends: invoices, balances and vouchers of home
// and foreign currency payments, write-offs, negative payments, voucher
// numbers, refusals before anything is written, the locks and the dialog.
#include "../payments/payment_fixture.h"

#include "receivables/paymentposting/ARPaymentPosting.h"
#include "receivables/paymentposting/ARPaymentsPostForm.h"
#include "ui/windows/WindowRegistry.h"

#include <QLabel>
#include <memory>

namespace vorlix::receivables {
namespace {

// Runs the posting against small sets of payments and compares the tables afterwards, row by row
// as text. Each test stores payments, has them posted through post() or the dialog's OK, and reads
// back vouchers, invoices, balances or counters. A posting must first acquire its locks and then
// posts its payments in one go, so a refusal over one payment leaves the others unposted too. The
// fixture gives the currency and the bank separate accounts, so an account number in a voucher
// line tells which part of the payment wrote it.
class ARPaymentPostingTest : public test::PaymentTest {
  protected:
    ARPaymentPostingTest() {
        // Bank 10, receivable 11, discount 12, exchange 13, write-off 14.
        addAccounts({{10, "1100"}, {11, "1200"}, {12, "4900"}, {13, "4950"}, {14, "6000"}});
        engine::Query q(db());
        q.setSql(
            "UPDATE Currency SET ARGLAccountID = 11, ARDiscGLAccountID = 12, GainLossExchangeGLAccntID = 13");
        q.execSql();
        q.setSql("UPDATE Bank SET BankGLAccountID = 10");
        q.execSql();
        addOwing(21, "INV21", 250, 250);
        insert("JVCtl", {{"NextJVID", 1}, {"NextJVNumber", 1001}});
    }
    void setRate(double rate) {
        engine::Query q(db());
        q.setSql("UPDATE Currency SET ExchangeRate = :Rate WHERE CurrencyID = 1");
        q.setParam("Rate", rate);
        q.execSql();
    }
    void addPayment(qint64 id, const QString& reference, double amount, qint64 customer = 1) {
        insert("ARPmt", {{"PaymentID", id},
                         {"ChequeNo", reference},
                         {"CustomerID", customer},
                         {"BankID", 1},
                         {"PaidBy", 2},
                         {"PaymentDate", QDate(2026, 5, 25)},
                         {"GLYear", 2026},
                         {"GLPeriod", 5},
                         {"ChequeAmount", money(amount)},
                         {"Posted", false}});
    }
    // A discount or write-off of 0 is stored as NULL, and so is the write-off account, so posting
    // is also tested on lines with those fields empty. Sub-account 7 shows up in the voucher line
    // of a write-off.
    void addLine(qint64 payment, int seq, qint64 invoice, double amount, double discount = 0,
                 double writeOff = 0) {
        insert("ARInvPmt", {{"ARInvoiceID", invoice},
                            {"PaymentID", payment},
                            {"Seq", seq},
                            {"PaymentAmount", money(amount)},
                            {"DiscTakenAmount", discount == 0 ? QVariant() : money(discount)},
                            {"WriteOffAmount", writeOff == 0 ? QVariant() : money(writeOff)},
                            {"WriteOffGLAccountID", writeOff == 0 ? QVariant() : QVariant(14)},
                            {"WriteOffSubAccount1ID", writeOff == 0 ? QVariant() : QVariant(7)}});
    }
    // Gives the outcome as one text: the count posted, (refused) when a lock isn't obtained, or
    // the exception's message. The posting object lives inside the try block, so it is destroyed
    // before the text gets back to the test; tests that post again depend on its locks being gone
    // by then.
    QString post() {
        try {
            ARPaymentPosting posting(db());
            if (!posting.acquire())
                return "(refused)";
            return QString::number(posting.postAll());
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // "Seq account sub1 amount" of every voucher line.
    QStringList voucherLines() {
        // NULL prints as a dash, so "1 11 - -250" is Seq 1, account 11, no sub-account, amount
        // -250.
        return rows("SELECT Seq, GLAccountID, SubAccount1ID, GLAmount FROM JVDet ORDER BY JVID, Seq");
    }
    QStringList vouchers() {
        return rows(
            "SELECT JVID, JVNumber, GLYear, GLPeriod, Source, TransType, TransDate, TransDescription, "
            "CustomerID, PaymentID, JVAmount, Posted FROM JV ORDER BY JVID");
    }
    QStringList invoice(qint64 id) {
        return rows(QString("SELECT PaidAmount, DiscTakenAmount, WriteOffAmount, Owing FROM ARInv "
                            "WHERE ARInvoiceID = %1")
                        .arg(id));
    }
    QStringList balances() { return rows("SELECT CustomerID, Balance FROM CBalance ORDER BY CustomerID"); }
    // Relies on the fixture's starting values, so a test calling it mustn't touch invoice 21, the
    // balances or JVCtl beforehand. The dashes matter: a posted invoice shows 0 for an unused
    // amount, while an untouched one still holds NULL.
    void expectNothingWritten() {
        EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt WHERE Posted = true"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet"), 0);
        EXPECT_EQ(invoice(21), QStringList{"- - - 250"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM CBalance"), 0);
        EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"1 1001"});
    }
};

TEST_P(ARPaymentPostingTest, AHomeCurrencyPaymentWithADiscountSettlesTheInvoice) {
    insert("CBalance", {{"CustomerID", 1}, {"Balance", money(0)}});
    addPayment(1, "CHQ1", 245);
    addLine(1, 1, 21, 245, 5);
    EXPECT_EQ(post(), "1");
    EXPECT_EQ(invoice(21), QStringList{"245 5 0 0"});
    EXPECT_EQ(balances(), QStringList{"1 -250"});
    // The receivable is credited with the whole 250 that the invoice and the balance go down by,
    // the bank debited 245 and the discount 5, so the lines add up to 0. The JVAmount of 250 below
    // is the debit side.
    EXPECT_EQ(voucherLines(), (QStringList{"1 11 - -250", "2 10 - 245", "3 12 - 5"}));
    EXPECT_EQ(vouchers().join("|").toStdString(),
              "1 1001 2026 5 AR Pmt 2026-05-25 AR Payment: Cheque CHQ1 1 1 250 False");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt WHERE Posted = true"), 1);
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"2 1002"});
}

// What the lines post, by case: the vouchers' lines and JVAmount, the invoice
// and the balance of a customer who had no balance row.
struct VoucherCase {
    const char* name;
    double rate, amount, linePayment, lineDiscount, lineWriteOff;
    QStringList lines;
    // The sum of the positive lines: 245 + 6.75 = 251.75 at rate 1.35, where the exchange line is
    // negative.
    const char* jvAmount;
    const char* invoice;
    const char* balance;
};

TEST_P(ARPaymentPostingTest, VoucherLinesByCase) {
    // Each case has a single payment line with Seq 1, which puts the discount at Seq 3, the
    // write-off at 4 and the exchange difference at 5. The rate converts discount and write-off
    // but not the receivable or the bank: at 0.8 a discount of 5 becomes 4, and the exchange line
    // takes the missing 1, so that -250 + 245 + 4 + 1 is 0. At 1.35 the discount becomes 6.75 and
    // the exchange line -1.75.
    const VoucherCase cases[] = {
        {"rate 0.8: discount converted, exchange line at the last line's Seq + 4",
         0.8,
         245,
         245,
         5,
         0,
         {"1 11 - -250", "2 10 - 245", "3 12 - 4", "5 13 - 1"},
         "250",
         "245 5 0 0",
         "1 -250"},
        {"rate 1.35",
         1.35,
         245,
         245,
         5,
         0,
         {"1 11 - -250", "2 10 - 245", "3 12 - 6.75", "5 13 - -1.75"},
         "251.75",
         "245 5 0 0",
         "1 -250"},
        {"a payment of 0 writing off 50: no bank line",
         1,
         0,
         0,
         0,
         50,
         {"1 11 - -50", "4 14 7 50"},
         "50",
         "0 0 50 200",
         "1 -50"},
        {"a written-off 50 converted at 0.8",
         0.8,
         0,
         0,
         0,
         50,
         {"1 11 - -50", "4 14 7 40", "5 13 - 10"},
         "50",
         "0 0 50 200",
         "1 -50"},
        {"a negative payment mirrors every sign",
         1,
         -245,
         -245,
         -5,
         0,
         {"1 11 - 250", "2 10 - -245", "3 12 - -5"},
         "250",
         "-245 -5 0 500",
         "1 250"},
    };
    for (const VoucherCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so payments, vouchers and balances are emptied and the
        // invoice is put back to 250 owing. JVCtl isn't reset; voucher numbers go on counting, and
        // no case looks at them.
        engine::Query clear(db());
        for (const char* sql : {"DELETE FROM ARPmt", "DELETE FROM ARInvPmt", "DELETE FROM JV",
                                "DELETE FROM JVDet", "DELETE FROM CBalance",
                                "UPDATE ARInv SET PaidAmount = NULL, DiscTakenAmount = NULL, "
                                "WriteOffAmount = NULL, Owing = 250"}) {
            clear.setSql(sql);
            clear.execSql();
        }
        setRate(c.rate);
        addPayment(1, "CHQ1", c.amount);
        addLine(1, 1, 21, c.linePayment, c.lineDiscount, c.lineWriteOff);
        EXPECT_EQ(post(), "1");
        EXPECT_EQ(voucherLines(), c.lines);
        EXPECT_EQ(rows("SELECT JVAmount FROM JV"), QStringList{c.jvAmount});
        // A negative payment raises what is owed: 250 + 245 + 5 = 500.
        EXPECT_EQ(invoice(21), QStringList{c.invoice});
        EXPECT_EQ(balances(), QStringList{c.balance});
    }
}

TEST_P(ARPaymentPostingTest, PaymentsOfTheRunAddUpOnOneInvoiceAndOneBalance) {
    // 1000 less 150 and 100 gives 750. The second payment has to start from the balance and the
    // invoice as the first one left them, or invoice 21 would show 100 paid instead of 200.
    insert("CBalance", {{"CustomerID", 1}, {"Balance", money(1000)}});
    addOwing(22, "INV22", 100, 100);
    addPayment(1, "A", 150);
    addLine(1, 1, 21, 100);
    addLine(1, 2, 22, 50);
    addPayment(2, "", 100);
    addLine(2, 1, 21, 100);
    EXPECT_EQ(post(), "2");
    EXPECT_EQ(invoice(21), QStringList{"200 0 0 50"});
    EXPECT_EQ(invoice(22), QStringList{"50 0 0 50"});
    EXPECT_EQ(balances(), QStringList{"1 750"});
    EXPECT_EQ(rows("SELECT JVID, TransDescription FROM JV ORDER BY JVID"),
              (QStringList{"1 AR Payment: Cheque A", "2 AR Payment: Cheque"}));
}

TEST_P(ARPaymentPostingTest, VoucherNumbersStartAt1001AndSkipNumbersUsedInThePeriod) {
    engine::Query q(db());
    // 950 lies below the first number used for vouchers, so this one gets 1001 instead.
    q.setSql("UPDATE JVCtl SET NextJVID = 40, NextJVNumber = 950");
    q.execSql();
    addPayment(1, "A", 245);
    addLine(1, 1, 21, 245);
    EXPECT_EQ(post(), "1");
    EXPECT_EQ(rows("SELECT JVNumber FROM JV"), QStringList{"1001"});

    // Number 1005 is taken in the same year and period, and the counter points right at it, so
    // posting has to step to 1006. The id 90 is kept away from the ids posting hands out, 40 and
    // then 41.
    insert("JV", {{"JVID", 90}, {"GLYear", 2026}, {"GLPeriod", 5}, {"JVNumber", 1005}, {"Posted", false}});
    q.setSql("UPDATE JVCtl SET NextJVNumber = 1005");
    q.execSql();
    addOwing(22, "INV22", 100, 100);
    addPayment(2, "B", 100);
    addLine(2, 1, 22, 100);
    EXPECT_EQ(post(), "1");
    EXPECT_EQ(rows("SELECT JVNumber FROM JV WHERE PaymentID = 2"), QStringList{"1006"});
}

TEST_P(ARPaymentPostingTest, APaymentOfAVanishedCustomerStaysUnposted) {
    addPayment(1, "A", 245, 99);
    // The payment is in neither the count nor the run, and that isn't an error: post() gives 0,
    // not a message.
    EXPECT_EQ(ARPaymentPosting::unpostedCount(db()), 0);
    EXPECT_EQ(post(), "0");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt WHERE Posted = true"), 0);
}

// A run that would write a voucher that does not balance, or a line without
// its account, is refused whole, naming the payment; the good one waits too.
TEST_P(ARPaymentPostingTest, RefusalsBeforeAnythingIsWritten) {
    // Each case breaks one thing by SQL and mends it afterwards, so the next starts from data that
    // can be posted and fails for its own reason.
    struct Case {
        const char* name;
        const char* breaks;
        const char* mends;
        const char* message;
    } cases[] = {
        {"missing invoice", "UPDATE ARInvPmt SET ARInvoiceID = 99 WHERE PaymentID = 2",
         "UPDATE ARInvPmt SET ARInvoiceID = 21 WHERE PaymentID = 2",
         "Payment 'CHQ2' of 'Acme Ltd.': its invoice 99 no longer exists."},
        {"missing bank", "UPDATE ARPmt SET BankID = 9 WHERE PaymentID = 2",
         "UPDATE ARPmt SET BankID = 1 WHERE PaymentID = 2",
         "Payment 'CHQ2' of 'Acme Ltd.': the bank or its GL account is missing."},
        {"receivable account gone, for both payments", "UPDATE Currency SET ARGLAccountID = 99",
         "UPDATE Currency SET ARGLAccountID = 11",
         "Payment 'CHQ1' of 'Acme Ltd.': the receivable account of the customer's currency is missing.\n"
         "Payment 'CHQ2' of 'Acme Ltd.': the receivable account of the customer's currency is missing."},
        {"no discount account", "UPDATE Currency SET ARDiscGLAccountID = 0",
         "UPDATE Currency SET ARDiscGLAccountID = 12",
         "Payment 'CHQ2' of 'Acme Ltd.': the discount account of the customer's currency is missing."},
        {"no exchange account", "UPDATE Currency SET ExchangeRate = 0.8, GainLossExchangeGLAccntID = NULL",
         "UPDATE Currency SET ExchangeRate = NULL, GainLossExchangeGLAccntID = 13",
         "Payment 'CHQ2' of 'Acme Ltd.': the exchange account of the customer's currency is missing."},
        {"no write-off account", "UPDATE ARInvPmt SET WriteOffGLAccountID = NULL WHERE PaymentID = 2",
         "UPDATE ARInvPmt SET WriteOffGLAccountID = 14 WHERE PaymentID = 2",
         "Payment 'CHQ2' of 'Acme Ltd.': the write-off account of line 1 is missing."},
        {"amount not what the lines pay", "UPDATE ARPmt SET ChequeAmount = 300 WHERE PaymentID = 2",
         "UPDATE ARPmt SET ChequeAmount = 230 WHERE PaymentID = 2",
         "Payment 'CHQ2' of 'Acme Ltd.': its voucher would not balance (70); the amount differs from what "
         "its "
         "lines pay."},
    };
    addOwing(22, "INV22", 100, 100);
    addPayment(1, "CHQ1", 100);
    addLine(1, 1, 22, 100);
    addPayment(2, "CHQ2", 230);
    // Only the second payment has a discount and a write-off, so a missing discount, exchange or
    // write-off account concerns it alone and CHQ1 isn't named. Its amount is 230, what the line
    // pays; raising it to 300 leaves the voucher 70 off.
    addLine(2, 1, 21, 230, 5, 5);
    engine::Query q(db());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        q.setSql(c.breaks);
        q.execSql();
        EXPECT_EQ(post(), QString(c.message) + "\nNothing has been posted.");
        expectNothingWritten();
        q.setSql(c.mends);
        q.execSql();
    }
    // Posting now succeeds for both, which shows that the refusals came from the breaks and left
    // no lock behind.
    EXPECT_EQ(post(), "2");
    EXPECT_EQ(rows("SELECT SUM(GLAmount) FROM JVDet"), QStringList{"0"});
}

TEST_P(ARPaymentPostingTest, AFailureHalfWayRollsEverythingBack) {
    addOwing(22, "INV22", 100, 100);
    addPayment(1, "A", 245);
    addLine(1, 1, 21, 245);
    addPayment(2, "B", 100);
    addLine(2, 1, 22, 100);
    // The second voucher's id is taken already: its insert fails after the first payment was written.
    insert("JV", {{"JVID", 2}, {"GLYear", 2025}, {"GLPeriod", 1}, {"JVNumber", 5000}, {"Posted", false}});
    TfrmARPaymentsPost dialog;
    dialog.btnOKClick();
    // The dialog reports the error and still ends as Accepted, so the result alone doesn't tell
    // whether anything was posted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: "));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt WHERE Posted = true"), 0);
    // The one voucher is the row inserted above; the first payment's own voucher, id 1, was rolled
    // back.
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet"), 0);
    EXPECT_EQ(invoice(21), QStringList{"- - - 250"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBalance"), 0);
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"1 1001"});
    // Nothing stays held: a second run posts.
    engine::Query q(db());
    q.setSql("DELETE FROM JV");
    q.execSql();
    EXPECT_EQ(post(), "2");
}

TEST_P(ARPaymentPostingTest, AnOpenPaymentWindowAbortsBeforeAnyLock) {
    addPayment(1, "A", 245);
    addLine(1, 1, 21, 245);
    // A second connection holds the table. If the posting tried its lock before looking at open
    // windows, a lock question would be logged ahead of the message checked below.
    engine::Table held(company.server().openAnother(), "ARPmt");
    held.open();
    held.lockTable();
    {
        QWidget entry;
        // A suffix after the window's name counts as well, so a further entry window also blocks
        // posting.
        entry.setObjectName("frmARPayment_1");
        ui::windowRegistry().add(&entry);
        TfrmARPaymentsPost dialog;
        EXPECT_EQ(dialog.lblRecordCount->text(), "1 payment(s) to be posted");
        dialog.btnOKClick();
        EXPECT_EQ(dialog.result(), TfrmARPaymentsPost::ResultAbort);
        EXPECT_EQ(company.dialogs().log(),
                  QStringList{"information: Please close 'New/Edit AR Payment' before posting."});
    }
    // The payments list does not count as an entry window; the lock held elsewhere asks Retry/Cancel.
    QWidget list;
    // This name begins with frmARPayment too, so a check by bare prefix would take the list for an
    // entry window.
    list.setObjectName("frmARPayments");
    ui::windowRegistry().add(&list);
    company.dialogs().answer(ui::Answer::Cancel);
    TfrmARPaymentsPost dialog;
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(company.dialogs().log().contains(
        "retryCancel: Unable to lock Payments table... this table is being updated by another job."));
    held.unlockTable();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt WHERE Posted = true"), 0);

    // The payments table is free now, so the run is refused over the balance table instead. That
    // the last post() works shows the refused run gave back what it had locked.
    engine::Table balance(company.server().openAnother(), "CBalance");
    balance.open();
    balance.lockTable();
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_EQ(post(), "(refused)");
    EXPECT_TRUE(company.dialogs().log().contains(
        "retryCancel: Unable to lock Customer Balance table... this table is being updated by another job."));
    balance.unlockTable();
    EXPECT_EQ(post(), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, ARPaymentPostingTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::receivables
