// Posting AP payments: invoices, vendor balances and the voucher of each
// payment with its discount and exchange difference, what is left out or only
// marked, the refusal of empty accounts, and a run that fails or is refused
// leaving nothing behind and nothing held.
#include "../payments/appayment_fixture.h"

#include "engine/EngineError.h"
#include "payables/paymentposting/APPaymentPosting.h"

namespace vorlix::payables {
namespace {

const QDate kPostingPaid(2021, 3, 15);

class APPaymentPostingTest : public test::APPaymentTest {
  protected:
    // Gives -1 when acquire refuses, otherwise the number of payments posted. The posting object
    // is gone on return, so checks made afterwards see what is left once it has been destroyed.
    int post() {
        APPaymentPosting posting(db());
        if (!posting.acquire())
            return -1;
        return posting.postAll();
    }
    QStringList invoice(qint64 id) {
        // Each row comes back as one string with its columns parted by spaces, such as "588 True
        // 0".
        return rows(
            QString("SELECT PaidAmount, DiscountTaken, Owing FROM APInv WHERE APInvoiceID = %1").arg(id));
    }
    QStringList voucherLines() {
        return rows("SELECT JVID, Seq, GLAccountID, GLAmount FROM JVDet ORDER BY JVID, Seq");
    }
    // Nobody holds the control table or the locks: another workstation takes them at once.
    void expectNothingHeld() {
        // The check needs a second connection, because locks held by the test's own connection
        // would not stand in its own way. The exclusive flag is set before open, where it takes
        // effect, and each table is unlocked again so the check leaves no lock itself.
        engine::Database& other = company.server().openAnother();
        engine::Table ctl(other, "JVCtl");
        ctl.exclusive = true;
        EXPECT_NO_THROW(ctl.open());
        for (const char* table : {"APCheq", "VBalance"}) {
            engine::Table t(other, table);
            t.open();
            EXPECT_NO_THROW(t.lockTable()) << table;
            t.unlockTable();
        }
    }
};

TEST_P(APPaymentPostingTest, APaymentWithinTheDiscountDateTakesTheDiscount) {
    // The discount of 12 runs to the payment day itself, so this also shows that the last day
    // still counts: 588 + 12 = 600 settles the invoice.
    addDueInvoice(10, 1, 600, QDate(2021, 3, 31), 12, kPostingPaid);
    addPayment(5, 1, 588, kPostingPaid);
    addPaymentLine(5, 1, 10, 588);
    // The balance falls by payment and discount together: 1000 - 588 - 12 = 400.
    setVendorBalance(1, 1000);
    setJVControl(40, 1020);

    EXPECT_EQ(APPaymentPosting::postableCount(db()), 1);
    EXPECT_EQ(post(), 1);
    EXPECT_EQ(invoice(10), QStringList{"588 True 0"});
    EXPECT_EQ(rows("SELECT Balance FROM VBalance"), QStringList{"400"});
    EXPECT_EQ(
        rows("SELECT JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, TransDescription, "
             "VendorID, ChequeID, JVAmount, Posted, AutoReverse, Recurring FROM JV"),
        QStringList{"40 2021 3 1020 AP Chq 2021-03-15 AP Payment: Cheque 1001 1 5 600 False False False"});
    // The lines of a voucher add up to zero: 600 on the payables account 201, -588 on the bank
    // account 101 and -12 on the discount account 202.
    EXPECT_EQ(voucherLines(), (QStringList{"40 1 201 600", "40 2 101 -588", "40 3 202 -12"}));
    EXPECT_EQ(rows("SELECT Posted FROM APCheq"), QStringList{"True"});
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"41 1021"});
    expectNothingHeld();
}

TEST_P(APPaymentPostingTest, ADayLateOrAPartialPaymentLeavesTheDiscount) {
    // The discount ended the day before the payment, so 588 is paid and the 12 stay owing.
    addDueInvoice(10, 1, 600, QDate(2021, 3, 31), 12, kPostingPaid.addDays(-1));
    addPayment(5, 1, 588, kPostingPaid);
    addPaymentLine(5, 1, 10, 588);
    // 300.00 then 288.00, both within the date: the second settles it.
    addDueInvoice(11, 2, 600, QDate(2021, 3, 31), 12, kPostingPaid);
    addPayment(6, 2, 300, kPostingPaid, 3, "");
    addPaymentLine(6, 1, 11, 300);
    addPayment(7, 2, 288, kPostingPaid, 3, "T-2");
    addPaymentLine(7, 1, 11, 288);

    EXPECT_EQ(post(), 3);
    EXPECT_EQ(invoice(10), QStringList{"588 False 12"});
    EXPECT_EQ(invoice(11), QStringList{"588 True 0"});
    // Vendor 1 goes down by 588 without a discount, vendor 2 by 300 and then by 288 + 12, which
    // makes 600.
    EXPECT_EQ(rows("SELECT VendorID, Balance FROM VBalance ORDER BY VendorID"),
              (QStringList{"1 -588", "2 -600"}));
    EXPECT_EQ(rows("SELECT JVID, ChequeID, JVNumber, JVAmount, TransDescription FROM JV ORDER BY JVID"),
              (QStringList{"0 5 1001 588 AP Payment: Cheque 1001", "1 6 1002 300 AP Payment: Transferencia",
                           "2 7 1003 300 AP Payment: Transferencia T-2"}));
    // The 300 paid first carries no discount line. The payment of 288 settles the invoice and so
    // carries the whole discount: 300 - 288 - 12 = 0.
    EXPECT_EQ(voucherLines(), (QStringList{"0 1 201 588", "0 2 101 -588", "1 1 201 300", "1 2 101 -300",
                                           "2 1 201 300", "2 2 101 -288", "2 3 202 -12"}));
}

TEST_P(APPaymentPostingTest, AForeignDiscountIsConvertedAndARefundRaisesTheBalance) {
    // At a rate of 1.5 the discount of 12 is posted as 18. The difference of 6 goes to account
    // 203, so that 600 - 588 - 18 + 6 = 0.
    setCurrencyAccounts(2, 201, 202, 203, 1.5);
    addDueInvoice(10, 3, 600, QDate(2021, 3, 31), 12, kPostingPaid);
    addPayment(5, 3, 588, kPostingPaid);
    addPaymentLine(5, 1, 10, 588);
    addPayment(6, 1, -150, kPostingPaid, 3, "");
    setVendorBalance(1, 10);
    insert("VBalance", {{"VendorID", 3}});  // an empty balance counts as 0

    EXPECT_EQ(post(), 2);
    // JVAmount is the sum of the positive lines: 600 + 6 = 606 for the foreign payment, and 150
    // for the refund, whose payables line is negative.
    EXPECT_EQ(rows("SELECT ChequeID, JVAmount FROM JV ORDER BY JVID"), (QStringList{"5 606", "6 150"}));
    EXPECT_EQ(voucherLines(), (QStringList{"0 1 201 600", "0 2 101 -588", "0 3 202 -18", "0 4 203 6",
                                           "1 1 201 -150", "1 2 101 150"}));
    // A refund is a negative payment and so raises the balance: 10 - (-150) = 160. The empty
    // balance of vendor 3 ends at 0 - 600.
    EXPECT_EQ(rows("SELECT VendorID, Balance FROM VBalance ORDER BY VendorID"),
              (QStringList{"1 160", "3 -600"}));
}

TEST_P(APPaymentPostingTest, UnnumberedChequesWaitVoidsAreOnlyMarkedAndZeroPaymentsWriteNoVoucher) {
    addPayment(1, 1, 50, kPostingPaid, 2, "");                      // a cheque not yet printed: waits
    addPayment(2, QVariant(), 0, QDate(), 2, "1500", true);  // a void cheque number
    addDueInvoice(10, 2, 100, QDate(2021, 3, 31));
    addDueInvoice(11, 2, -100, QDate(2021, 3, 31));
    addPayment(3, 2, 0, kPostingPaid, 1, "");  // nets to 0.00
    addPaymentLine(3, 1, 10, 100);
    addPaymentLine(3, 2, 11, -100);

    // The void number and the zero payment count as postable, the unprinted cheque does not. The
    // count shown before posting therefore agrees with what post returns.
    EXPECT_EQ(APPaymentPosting::postableCount(db()), 2);
    EXPECT_EQ(post(), 2);
    EXPECT_EQ(rows("SELECT ChequeID, Posted FROM APCheq ORDER BY ChequeID"),
              (QStringList{"1 False", "2 True", "3 True"}));
    // The payment nets to zero, yet its two lines still settle the invoice and the credit note,
    // each with its own amount.
    EXPECT_EQ(invoice(10), QStringList{"100 False 0"});
    EXPECT_EQ(invoice(11), QStringList{"-100 False 0"});
    // The zero payment leaves a balance row of 0 for its vendor; the void number has no vendor and
    // leaves none.
    EXPECT_EQ(rows("SELECT VendorID, Balance FROM VBalance"), QStringList{"2 0"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 0);
}

TEST_P(APPaymentPostingTest, ALineOfADeletedInvoiceIsSkippedAndNumbersSkipThoseTaken) {
    addPayment(5, 1, 250, kPostingPaid);
    addPaymentLine(5, 1, 99, 250);  // invoice 99 was deleted
    // The stored 999 is not used. Numbers start at 1001 here, which the voucher inserted below
    // already holds in the same year and period, so the payment gets 1002 and the control row
    // moves on to 1003.
    setJVControl(0, 999);
    insert("JV", {{"JVID", 70}, {"GLYear", 2021}, {"GLPeriod", 3}, {"JVNumber", 1001}, {"Posted", true}});

    EXPECT_EQ(post(), 1);
    EXPECT_EQ(rows("SELECT JVNumber, JVAmount FROM JV WHERE ChequeID = 5"), QStringList{"1002 250"});
    // Only the invoice update is skipped: the whole 250 still reaches the voucher and the vendor
    // balance.
    EXPECT_EQ(rows("SELECT Balance FROM VBalance"), QStringList{"-250"});
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"1 1003"});
}

TEST_P(APPaymentPostingTest, AnEmptyAccountOnAWrittenLineRefusesTheRunNamingItsBankOrCurrency) {
    addDueInvoice(10, 1, 600, QDate(2021, 3, 31), 12, kPostingPaid);
    addPayment(5, 1, 588, kPostingPaid);
    addPaymentLine(5, 1, 10, 588);
    setVendorBalance(1, 1000);
    const QString tail = "\nNothing has been posted.";
    // Each statement empties one account that the voucher of this payment would use. The last one
    // also sets the rate to 1.5, because only then does the discount of 12 leave a difference of 6
    // that needs the gain/loss account.
    const std::vector<std::pair<QString, QString>> empties = {
        {"UPDATE Bank SET BankGLAccountID = NULL", "Bank 'Zeta dollars' has no GL Account."},
        {"UPDATE Currency SET APGLAccountID = 0", "Currency 'Dollar' has no AP Account."},
        {"UPDATE Currency SET APDiscGLAccountID = 0", "Currency 'Dollar' has no AP Discount Account."},
        {"UPDATE Currency SET GainLossExchangeGLAccntID = 0, ExchangeRate = 1.5",
         "Currency 'Dollar' has no Gain/Loss Exchange Account."},
    };
    auto run = [this](const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.execSql();
    };
    for (const auto& [sql, message] : empties) {
        run(sql);
        APPaymentPosting posting(db());
        // The accounts are checked in acquire, so the refusal comes before postAll has written a
        // thing.
        EXPECT_FALSE(posting.acquire());
        EXPECT_EQ(company.dialogs().lastLine(), "error: " + message + tail);
        // Put the accounts back before the next round, or its message would name the account
        // emptied in this one.
        setCurrencyAccounts(1, 201, 202, 203);
        run("UPDATE Bank SET BankGLAccountID = 101");
    }
    EXPECT_EQ(invoice(10), QStringList{"0 False 600"});
    EXPECT_EQ(rows("SELECT Balance FROM VBalance"), QStringList{"1000"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV") + count("SELECT COUNT(*) FROM APCheq WHERE Posted = true"), 0);
    expectNothingHeld();
}

TEST_P(APPaymentPostingTest, AFailureHalfWayLeavesNothingOfTheRun) {
    addDueInvoice(10, 1, 600, QDate(2021, 3, 31), 12, kPostingPaid);
    addPayment(5, 1, 588, kPostingPaid);
    addPaymentLine(5, 1, 10, 588);
    addPayment(6, 2, 100, kPostingPaid, 3, "");
    setVendorBalance(1, 1000);
    insert("JV", {{"JVID", 8}, {"GLYear", 2020}, {"GLPeriod", 1}, {"JVNumber", 5000}, {"Posted", true}});
    // The first voucher takes JVID 7 and the second asks for 8. The row inserted above differs in
    // year, period and number, so only the key can clash, and by then the first payment has
    // already been worked on.
    setJVControl(7, 1001);  // the second voucher meets JVID 8: a key violation

    APPaymentPosting posting(db());
    ASSERT_TRUE(posting.acquire());
    EXPECT_THROW(posting.postAll(), engine::EngineError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq WHERE Posted = true"), 0);
    EXPECT_EQ(invoice(10), QStringList{"0 False 600"});
    EXPECT_EQ(rows("SELECT VendorID, Balance FROM VBalance"), QStringList{"1 1000"});
    // The one voucher left is the row this test inserted. The voucher of the first payment has
    // gone along with that of the second.
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet"), 0);
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"7 1001"});
    // The posting object is still alive here, so postAll itself must have released its locks when
    // it failed; the destructor has had no part in it.
    expectNothingHeld();
}

TEST_P(APPaymentPostingTest, ALockHeldElsewhereAsksRetryCancelAndCancelReleasesEverything) {
    addPayment(5, 1, 10, kPostingPaid);
    // The lock must belong to another connection, as if another workstation were busy with the
    // payments.
    engine::Table cheques(company.server().openAnother(), "APCheq");
    cheques.open();
    cheques.lockTable();

    // The answers are used up in order: Retry tries the lock again, finds it still held and asks a
    // second time, and Cancel then ends the attempt.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    APPaymentPosting posting(db());
    EXPECT_FALSE(posting.acquire());
    EXPECT_EQ(
        company.dialogs().log().mid(0, 2),
        (QStringList{
            "retryCancel: Unable to lock Payments table... this table is being updated by another job.",
            "retryCancel: Unable to lock Payments table... this table is being updated by another job."}));
    EXPECT_TRUE(company.dialogs().log().last().startsWith("error: "));
    cheques.unlockTable();

    engine::Table balances(company.server().openAnother(), "VBalance");
    balances.open();
    // The payments table is free again and only the balances are held. The same posting object
    // must be able to try once more after its refusal and now ask about the other table.
    balances.lockTable();
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_FALSE(posting.acquire());
    EXPECT_TRUE(company.dialogs().log().contains(
        "retryCancel: Unable to lock Vendor Balance table... this table is being updated by another job."));
    balances.unlockTable();
    // As the posting object still lives, this shows that a refused acquire gives back whatever it
    // had already taken.
    expectNothingHeld();
}

INSTANTIATE_TEST_SUITE_P(Backends, APPaymentPostingTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::payables
