// Unposting an AP invoice: the ledger, the voucher, the balance and Posted
// taken back in one run, the refusals in their order, and changes made by
// others after the confirmation that make the run fail leaving everything as it was.
#include "posting_fixture.h"

#include "ledger/vouchers/posting/JVPosting.h"
#include "payables/invoiceposting/APInvoicePosting.h"
#include "payables/invoiceposting/APInvoiceUnposting.h"

namespace vorlix::payables {
namespace {

// A fixed today keeps the age limit of 500 days independent of the clock.
const QDate kToday(2024, 6, 1);

// The tests compare the books as text before and after an unposting. For the failure cases,
// expectFailure runs the act hook between the confirmation and the unposting, then hands the
// earlier books to the after hook.
class APInvoiceUnpostingTest : public test::APPostingTest {
  protected:
    APInvoiceUnpostingTest() { setEuroRate(0.9); }

    // An invoice of the given period, posted and, with `toLedger`, its voucher posted too.
    void addPosted(qint64 id, qint64 vendorId, double amount, std::initializer_list<double> lines, int year,
                   int period, bool toLedger = true, bool autoReverse = false) {
        addPostable(id, vendorId, amount, lines);
        // addPostable stores period 3 of 2021, so the invoice is moved before it is posted. The
        // period doubles as the month, padded to two digits: 2024 and 5 give '2024-05-10'.
        exec(QString("UPDATE APInv SET GLYear = %1, GLPeriod = %2, InvoiceDate = '%1-%3-10' WHERE "
                     "APInvoiceID = %4")
                 .arg(year)
                 .arg(period)
                 .arg(period, 2, 10, QChar('0'))
                 .arg(id));
        // The run posts every unposted invoice, not just this id, so each one added through here
        // is posted before the next is made.
        APInvoicePosting posting(db());
        ASSERT_TRUE(posting.acquire());
        posting.postAll();
        // AutoReverse has to be set between the two postings: the voucher does not exist earlier,
        // and the ledger posting below is what acts on the flag.
        if (autoReverse)
            exec(QString("UPDATE JV SET AutoReverse = true WHERE APInvoiceID = %1").arg(id));
        if (toLedger) {
            ledger::JVPosting jvs(db());
            ASSERT_TRUE(jvs.lockTables());
            jvs.postAll();
        }
    }
    void unpost(qint64 id, const QDate& today = kToday) {
        APInvoiceUnposting unposting(db(), id);
        company.dialogs().answer(ui::Answer::Yes);
        // The 2021 is the earliest fiscal year still open: an invoice of 2020 is refused as
        // closed, one of 2021 is let through.
        ASSERT_TRUE(unposting.confirm(today, 2021));
        unposting.unpost();
    }
    // "account year bucket:amount" for every bucket that is not empty.
    QStringList totals() {
        QStringList out;
        for (const QString& row : rows("SELECT GLAccountID, GLYear, Amount1, Amount5, Amount12 FROM GLActual "
                                       "ORDER BY GLAccountID, GLYear")) {
            const QStringList v = row.split(' ');
            QStringList buckets;
            const char* names[] = {"1", "5", "12"};
            // An empty bucket is rendered as "-" and left out, but a zero is kept. "5:0" therefore
            // shows a row that is still there with its amount taken back.
            for (int i = 0; i < 3; ++i)
                if (v[2 + i] != "-")
                    buckets << QString("%1:%2").arg(names[i], v[2 + i]);
            out << v[0] + " " + v[1] + " " + buckets.join(' ');
        }
        return out;
    }
    // Everything an unposting touches.
    QStringList books() {
        return totals() + rows("SELECT COUNT(*) FROM GLHist") + vouchers() + voucherLines() + balances() +
               postedFlags();
    }
    void expectFailure(qint64 id, const QString& reason) {
        // The books are read before the confirmation, so that the hook can tell whether anything
        // at all has changed since.
        const QStringList before = books();
        APInvoiceUnposting unposting(db(), id);
        company.dialogs().answer(ui::Answer::Yes);
        ASSERT_TRUE(unposting.confirm(kToday, 2021));
        // The change is made after confirm() has passed its checks, so unpost() can notice it only
        // by checking again.
        act();
        try {
            unposting.unpost();
            FAIL() << "unposted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString::fromUtf8("La desregistrar falló. Inténtalo de nuevo.\n\n") + reason);
        }
        after(before);
    }
    // Both hooks must be set before expectFailure is called, since calling an empty std::function
    // throws.
    std::function<void()> act;
    std::function<void(const QStringList&)> after;
};

TEST_P(APInvoiceUnpostingTest, TakesTheVoucherOutOfTheLedgerAndPostingAgainGivesANewNumber) {
    addPosted(1, 1, 50, {50}, 2024, 5);
    addPosted(2, 2, 200, {120, 80}, 2024, 5);  // 108, 72, -200, +20 at 0.9
    // Account 1 holds 50 + 108 = 158 and account 3 holds -50 - 200 = -250. Accounts 2 and 4 come
    // from the Euro invoice alone.
    EXPECT_EQ(totals(), (QStringList{"1 2024 5:158", "2 2024 5:72", "3 2024 5:-250", "4 2024 5:20"}));
    EXPECT_EQ(balances(), (QStringList{"1 50", "2 200"}));

    unpost(2);
    // The totals are reduced, not deleted: accounts 2 and 4 keep their rows at 0, and invoice 1's
    // amounts are untouched.
    EXPECT_EQ(totals(), (QStringList{"1 2024 5:50", "2 2024 5:0", "3 2024 5:-50", "4 2024 5:0"}));
    EXPECT_EQ(rows("SELECT JVID, GLAccountID, Amount FROM GLHist ORDER BY GLHistID"),
              (QStringList{"0 1 50", "0 3 -50"}));
    EXPECT_EQ(rows("SELECT JVID, JVNumber FROM JV"), QStringList{"0 1001"});
    EXPECT_EQ(rows("SELECT DISTINCT JVID FROM JVDet"), QStringList{"0"});
    EXPECT_EQ(balances(), (QStringList{"1 50", "2 0"}));
    EXPECT_EQ(postedFlags(), (QStringList{"1 True", "2 False"}));

    APInvoicePosting again(db());
    ASSERT_TRUE(again.acquire());
    again.postAll();
    // Number 1002 went with the removed voucher and is not given out again, because the control
    // row has already moved on to 1003.
    EXPECT_EQ(rows("SELECT JVNumber FROM JV WHERE APInvoiceID = 2"), QStringList{"1003"});
}

TEST_P(APInvoiceUnpostingTest, AnAutoReversingVoucherGivesBackTheNextYearsFirstPeriodAndMissingRowsAreMade) {
    // Posting this voucher adds 108 to account 1 in period 12 of 2022 and takes it off again in
    // period 1 of 2023, so unposting has two years to put right.
    addPosted(1, 2, 200, {120, 80}, 2022, 12, true, true);
    exec("DELETE FROM GLActual WHERE GLAccountID = 2");
    // The earlier today keeps the invoice of 2022-12-10 inside the age limit: 53 days old here,
    // but 539 on kToday.
    unpost(1, QDate(2023, 2, 1));
    // Account 2 had its rows deleted, so they are made again starting from nothing: -72 in 2022
    // for the posting and +72 in 2023 for its reversal. The other accounts come out at 0.
    EXPECT_EQ(totals(), (QStringList{"1 2022 12:0", "1 2023 1:0", "2 2022 12:-72", "2 2023 1:72",
                                     "3 2022 12:0", "3 2023 1:0", "4 2022 12:0", "4 2023 1:0"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GLHist"), QStringList{"0"});
}

TEST_P(APInvoiceUnpostingTest, AVoucherNotYetInTheLedgerOnlyLosesItsRows) {
    addPosted(1, 2, 200, {120, 80}, 2024, 5, false);
    exec("UPDATE VBalance SET Balance = NULL");  // an empty balance counts as 0
    unpost(1);
    // No ledger totals, no history, no voucher and no lines are left. The balance is 0 - 200 =
    // -200, and the invoice is unposted.
    EXPECT_EQ(books(), (QStringList{"0", "2 -200", "1 False"}));
}

TEST_P(APInvoiceUnpostingTest, RefusalsComeInTheirOrderAndNoChangesNothing) {
    addPosted(1, 2, 200, {120, 80}, 2020, 5, false);
    exec("UPDATE APInv SET InvoiceDate = '2022-10-09' WHERE APInvoiceID = 1");  // 601 days before today
    // A payment of zero still blocks unposting: what counts is that the row exists, not its
    // amount.
    insert("APInvChq", {{"APInvoiceID", 1}, {"ChequeID", 9}, {"Seq", 1}, {"PaymentAmount", money(0)}});
    exec("UPDATE JV SET APInvoiceID = NULL");
    const QStringList before = books();

    struct Step {
        QString message;
        QString mend;  // what lets the next refusal through
    };
    // The invoice breaks four rules at once, and each mend removes just the one reported, so the
    // messages prove the order of the checks. The mends also test the limits: exactly 500 days and
    // exactly the year 2021 are accepted.
    const Step steps[] = {
        {QString::fromUtf8(
             "Las facturas con una antigüedad superior a 500 días no pueden ser deregistrados.\n\n"
             "Para deschacer una factura antigua, debe \"revertirla\" (ingresarla otra vez con el "
             "importe opuesto).\nmenu Records | Copy -ve\nYou can then remove the invoice and credit "
             "from the outstanding list if desired by entering a \"dummy\" payment for zero amount."),
         "UPDATE APInv SET InvoiceDate = '2023-01-18'"},  // exactly 500 days
        {QString::fromUtf8(
             "La factura no pueden ser deregistrados.\n\nYa ha habido un pago.\n\nPara deschacer una "
             "factura pagada, debe \"revertirla\" (ingresarla otra vez con el importe opuesto).\n"
             "menu Records | Copy -ve"),
         "DELETE FROM APInvChq"},
        {"Invoice cannot be unposted.\n\nJV not found... it may have been purged.\n\nTo undo this invoice, "
         "you "
         "must \"reverse\" it (enter it again with the opposite amount).\nmenu Records | Copy -ve\nYou can "
         "then "
         "remove the invoice and credit from the outstanding list if desired by entering a \"dummy\" payment "
         "for "
         "zero amount.",
         "UPDATE JV SET APInvoiceID = 1"},
        {QString::fromUtf8(
             "El factura es de un año anterior ya cerrado.\n\nUd necesita re-abrir el año antes de "
             "poder desregistrar este factura.\nMenu File | General | Your Company\nChange the Fiscal "
             "Year."),
         "UPDATE APInv SET GLYear = 2021"},
    };
    // One object serves all the attempts, so confirm() has to read the invoice afresh at each call
    // to see the mends.
    APInvoiceUnposting unposting(db(), 1);
    for (const Step& step : steps) {
        EXPECT_FALSE(unposting.confirm(kToday, 2021));
        EXPECT_EQ(company.dialogs().lastLine(), "information: " + step.message);
        exec(step.mend);
    }
    company.dialogs().answer(ui::Answer::No);
    EXPECT_FALSE(unposting.confirm(kToday, 2021));
    EXPECT_EQ(company.dialogs().lastLine(), "yesNo: Desregistrar este factura?");
    exec("UPDATE APInv SET InvoiceDate = '2022-10-09', GLYear = 2020");
    // The voucher's APInvoiceID is part of books(), so this mend has to be undone before the
    // comparison.
    exec("UPDATE JV SET APInvoiceID = NULL");
    EXPECT_EQ(books(), before);
}

TEST_P(APInvoiceUnpostingTest, APaymentAppliedAfterTheConfirmationFailsTheRun) {
    addPosted(1, 2, 200, {120, 80}, 2024, 5);
    act = [&] { insert("APInvChq", {{"APInvoiceID", 1}, {"ChequeID", 9}, {"Seq", 1}}); };
    // The ledger, voucher, balance and flag must all be as before the attempt; the added payment
    // row is not part of books().
    after = [&](const QStringList& before) { EXPECT_EQ(books(), before); };
    expectFailure(
        1, QString::fromUtf8("La factura no pueden ser deregistrados.\n\nYa ha habido un pago.\n\nPara "
                             "deschacer una factura pagada, debe \"revertirla\" (ingresarla otra vez "
                             "con el importe opuesto).\nmenu Records | Copy -ve"));
}

TEST_P(APInvoiceUnpostingTest, AnotherUsersUnpostingAfterTheConfirmationFailsTheRun) {
    addPosted(1, 2, 200, {120, 80}, 2024, 5);
    QStringList unpostedElsewhere;
    act = [&] {
        // The other user's unposting runs to its end on a second connection while the first one is
        // already confirmed.
        APInvoiceUnposting other(company.server().openAnother(), 1);
        company.dialogs().answer(ui::Answer::Yes);
        ASSERT_TRUE(other.confirm(kToday, 2021));
        other.unpost();
        unpostedElsewhere = books();
    };
    // The books did change here, so they are compared with their state after the other user's run.
    // Taking the amounts back a second time would leave vendor 2 at -200, not 0.
    after = [&](const QStringList&) { EXPECT_EQ(books(), unpostedElsewhere); };
    expectFailure(1, "El factura ya ha sido desregistrado por otro usuario.");
    EXPECT_EQ(postedFlags(), QStringList{"1 False"});
}

INSTANTIATE_TEST_SUITE_P(Backends, APInvoiceUnpostingTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::payables
