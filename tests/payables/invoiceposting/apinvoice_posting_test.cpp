// Posting AP invoices: the voucher, the vendor balance and Posted written in one
// run, voucher numbers, the refusals before anything is taken, and failures
// that leave nothing of the run and nothing held.
#include "posting_fixture.h"

#include "engine/EngineError.h"
#include "ledger/common/LedgerLineDrillDown.h"
#include "ledger/vouchers/posting/JVPosting.h"
#include "payables/invoiceposting/APInvoicePosting.h"

namespace vorlix::payables {
namespace {

class APInvoicePostingTest : public test::APPostingTest {
  protected:
    // Returns -1 when acquire() refuses, which keeps a refusal apart from a run that found nothing
    // to post and returns 0.
    int post(const APInvoicePosting::Progress& progress = {}) {
        APInvoicePosting posting(db());
        if (!posting.acquire())
            return -1;
        return posting.postAll(progress);
    }
    // Another workstation takes each table the run holds at once.
    void expectNothingHeld() {
        // The locks are tried from a fresh connection, since taking them again on the connection
        // that ran the posting would prove nothing about other users.
        engine::Database& other = company.server().openAnother();
        for (const char* table : {"APInv", "VBalance"}) {
            engine::Table t(other, table);
            t.open();
            EXPECT_NO_THROW(t.lockTable()) << table;
            t.unlockTable();
        }
        engine::Table ctl(other, "JVCtl");
        // JVCtl is tried with an exclusive open instead of a table lock, and the flag has to be
        // set before open() asks for the table.
        ctl.exclusive = true;
        EXPECT_NO_THROW(ctl.open());
    }
};

TEST_P(APInvoicePostingTest, WritesTheVoucherTheBalanceAndPosted) {
    setEuroRate(0.9);
    insert("VBalance", {{"VendorID", 1}, {"Balance", money(1000.5)}});
    addPostable(1, 1, 200, {120, 80});
    addPostable(2, 2, 200, {120, 80});  // in Euro at 0.9; vendor 2 has no balance row yet
    addPostable(3, 1, -100, {-100});    // a credit invoice
    addStoredInvoice(4, 1, "OLD", 999, true);

    std::vector<int> told;
    EXPECT_EQ(APInvoicePosting::unpostedCount(db()), 3);
    // Progress is packed as posted * 10 + total, so 13 means one of three. The total is 3 because
    // invoice 4 is already posted and is not counted.
    EXPECT_EQ(post([&](int posted, int total) { told.push_back(posted * 10 + total); }), 3);
    EXPECT_EQ(told, (std::vector<int>{13, 23, 33}));

    // JVAmount is the sum of the positive lines, not the invoice amount: N2 gives 108 + 72 + 20 =
    // 200, and the credit N3 gives 100 although its invoice is -100.
    EXPECT_EQ(vouchers(), (QStringList{"0 1001 2021 3 AP Inv 2021-03-01 AP Invoice N1 1 1 200 False",
                                       "1 1002 2021 3 AP Inv 2021-03-01 AP Invoice N2 2 2 200 False",
                                       "2 1003 2021 3 AP Inv 2021-03-01 AP Invoice N3 1 3 100 False"}));
    // For N2 the lines are converted, 120 * 0.9 = 108 and 80 * 0.9 = 72, but the AP line stays at
    // -200. The 20 missing from the debits goes to the gain/loss account 4 as a fourth line.
    EXPECT_EQ(voucherLines(), (QStringList{"0 1 1 120", "0 2 2 80", "0 3 3 -200",              //
                                           "1 1 1 108", "1 2 2 72", "1 3 3 -200", "1 4 4 20",  //
                                           "2 1 1 -100", "2 2 3 100"}));
    // Values the invoice lines do not have must reach JVDet as NULL, not as an empty text or a
    // zero.
    EXPECT_EQ(
        rows("SELECT COUNT(*) FROM JVDet WHERE LineDescription IS NOT NULL OR SubAccount1ID IS NOT NULL"),
        QStringList{"0"});
    // Vendor 1 goes from 1000.5 by +200 and -100 to 1100.5. Vendor 2's row is created by the run
    // and holds the unconverted 200.
    EXPECT_EQ(balances(), (QStringList{"1 1100.5", "2 200"}));
    EXPECT_EQ(postedFlags(), (QStringList{"1 True", "2 True", "3 True", "4 True"}));
    // Three vouchers took ids 0 to 2 and numbers 1001 to 1003, so the control row must point just
    // past them.
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"3 1004"});
    expectNothingHeld();
}

TEST_P(APInvoicePostingTest, ARunOfManyLinesKeepsEveryLineOnItsVoucher) {
    setEuroRate(0.9);
    // Odd ids go to vendor 2 and so are in Euro, even ids to vendor 1. A Euro invoice converts to
    // 3 * 9.01 = 27.03, which leaves 3.00 of its 30.03 for the exchange line. Lines: 15 * 4 + 15 *
    // 5 = 135. Seq: 15 * 10 + 15 * 15 = 375.
    for (int id = 1; id <= 30; ++id)
        addPostable(id, 1 + id % 2, 30.03, {10.01, 10.01, 10.01});
    ASSERT_EQ(post(), 30);
    // 15 invoices of four lines, 15 converted ones of five (10.01 -> 9.01 leaves 3 cents).
    EXPECT_EQ(rows("SELECT COUNT(*), SUM(Seq) FROM JVDet"), QStringList{"135 375"});
    // A line written to the wrong voucher would unbalance two of them and show up here. The small
    // tolerance allows for a backend that sums in floating point.
    EXPECT_EQ(rows("SELECT JVID FROM JVDet GROUP BY JVID HAVING ABS(SUM(GLAmount)) > 0.00001"),
              QStringList{});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM JV J WHERE JVAmount <> (SELECT SUM(GLAmount) FROM JVDet D "
                   "WHERE D.JVID = J.JVID AND GLAmount > 0)"),
              QStringList{"0"});
}

TEST_P(APInvoicePostingTest, NumbersRestartAt1001AndSkipOnlyNumbersUsedInTheInvoicesPeriod) {
    // Both a next number of 0 and one above ten million make the numbering start again at 1001.
    // There 1001 is taken in period 3 and is skipped, while 1002 is taken only in period 4 and is
    // therefore free.
    for (const int next : {0, 10'000'001}) {
        exec("DELETE FROM JV");
        // The invoices are added in the first pass only, so the second pass has to make them
        // unposted again. In the first pass this touches no rows.
        exec("UPDATE APInv SET Posted = false");
        exec("DELETE FROM JVDet");
        setJVControl(50, next);
        insert("JV",
               {{"JVID", 10}, {"GLYear", 2021}, {"GLPeriod", 3}, {"JVNumber", 1001}, {"Posted", false}});
        insert("JV",
               {{"JVID", 11}, {"GLYear", 2021}, {"GLPeriod", 4}, {"JVNumber", 1002}, {"Posted", false}});
        if (next == 0) {
            addPostable(1, 1, 10, {10});
            addPostable(2, 1, 20, {20});
        }
        EXPECT_EQ(post(), 2);
        // The filter leaves out the two vouchers put in beforehand, which have no APInvoiceID.
        EXPECT_EQ(rows("SELECT JVID, JVNumber FROM JV WHERE APInvoiceID IS NOT NULL ORDER BY JVID"),
                  (QStringList{"50 1002", "51 1003"}))
            << next;
    }
}

TEST_P(APInvoicePostingTest, NothingUnpostedWritesNothing) {
    addStoredInvoice(1, 1, "OLD", 10, true);
    EXPECT_EQ(APInvoicePosting::unpostedCount(db()), 0);
    EXPECT_EQ(post(), 0);
    EXPECT_TRUE(vouchers().isEmpty());
    EXPECT_TRUE(balances().isEmpty());
}

TEST_P(APInvoicePostingTest, AMissingCurrencyAccountIsRefusedByNameBeforeAnythingIsTaken) {
    setEuroRate(0.9);
    exec("UPDATE Currency SET GainLossExchangeGLAccntID = NULL WHERE CurrencyID = 2");
    // This invoice could be posted by itself, but one currency without its account refuses the
    // whole run.
    addPostable(1, 1, 10, {10});
    addPostable(2, 2, 200, {120, 80});
    // Held elsewhere: a refusal that came after the locks would ask Retry/Cancel first.
    engine::Table held(company.server().openAnother(), "APInv");
    held.open();
    held.lockTable();

    EXPECT_EQ(post(), -1);
    // The whole log is compared, so a Retry/Cancel question before or after the error would fail
    // the test.
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"error: Currency 'Euro' has no Gain/Loss Exchange Account.\n"
                          "Nothing has been posted."});
    // The test's own lock has to go first, because expectNothingHeld locks the same table.
    held.unlockTable();
    EXPECT_TRUE(vouchers().isEmpty());
    EXPECT_EQ(postedFlags(), (QStringList{"1 False", "2 False"}));
    expectNothingHeld();
}

TEST_P(APInvoicePostingTest, AnErrorOnTheThirdOfFiveLeavesNoneOfTheRun) {
    for (int id = 1; id <= 5; ++id)
        addPostable(id, 1 + id % 2, 10.0 * id, {10.0 * id});
    insert("VBalance", {{"VendorID", 1}, {"Balance", money(7)}});
    // Ids are handed out from 100, so the first two vouchers get 100 and 101 and are written
    // before the third collides with the existing 102.
    setJVControl(100, 2000);
    insert("JV",
           {{"JVID", 102}, {"GLYear", 2020}, {"GLPeriod", 1}, {"JVNumber", 1}});  // the third voucher's id

    EXPECT_THROW(post(), engine::EngineError);
    EXPECT_EQ(APInvoicePosting::unpostedCount(db()), 5);
    EXPECT_EQ(rows("SELECT JVID FROM JV"), QStringList{"102"});
    EXPECT_TRUE(voucherLines().isEmpty());
    EXPECT_EQ(balances(), QStringList{"1 7"});
    // The counters go back with the rest, so a failed run uses up no voucher ids or numbers.
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"100 2000"});
    expectNothingHeld();
}

TEST_P(APInvoicePostingTest, AnInvoiceTableHeldElsewhereAsksRetryCancelAndCancelReleasesEverything) {
    addPostable(1, 1, 10, {10});
    engine::Table held(company.server().openAnother(), "APInv");
    held.open();
    held.lockTable();

    // Retry must lead to a second attempt and the same question again; Cancel then ends acquire()
    // with an error message and post() with -1.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    EXPECT_EQ(post(), -1);
    const QString asked =
        "retryCancel: Unable to lock Invoices table... this table is being updated by another job.";
    EXPECT_EQ(company.dialogs().log().mid(0, 2), (QStringList{asked, asked}));
    EXPECT_TRUE(company.dialogs().log().last().startsWith("error: "));
    held.unlockTable();
    EXPECT_EQ(APInvoicePosting::unpostedCount(db()), 1);
    expectNothingHeld();
}

TEST_P(APInvoicePostingTest, TheLedgerLinesOfThePostedVoucherLeadBackToTheInvoice) {
    addPostable(1, 1, 200, {120, 80});
    ASSERT_EQ(post(), 1);
    // The chain is followed through the real ledger posting: the invoice makes a voucher, the
    // voucher makes history rows, and each row must lead back to invoice 1.
    ledger::JVPosting jvs(db());
    ASSERT_TRUE(jvs.lockTables());
    ASSERT_EQ(jvs.postAll(), 1);

    engine::Query history(db());
    history.setSql("SELECT * FROM GLHist ORDER BY GLHistID");
    history.open();
    int lines = 0;
    for (history.first(); !history.eof(); history.next(), ++lines) {
        const auto document = ledger::sourceDocumentOf(ledger::LedgerLine::fromCurrent(history));
        ASSERT_TRUE(document.has_value());
        EXPECT_STREQ(document->kind, "APInvoice");
        EXPECT_EQ(document->id.toLongLong(), 1);
    }
    // Two expense lines and the AP line make three. Without this count, an empty history would
    // pass the loop unnoticed.
    EXPECT_EQ(lines, 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, APInvoicePostingTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::payables
