// Posting adjustments and transfers: stock, history and the valued voucher,
// the cases that write no voucher lines, and a run that is refused or fails
// leaving nothing behind and nothing held.
#include "adjustment_fixture.h"

#include "engine/EngineError.h"
#include "inventory/adjustments/AdjustmentPosting.h"

namespace vorlix::inventory {
namespace {

// Runs the posting of inventory adjustments on a database and reads back the tables it writes. A
// test sets up items, balances and adjustments through the base fixture, then either calls post()
// or drives AdjustmentPosting itself, where acquire() has to succeed before postAll(). Results are
// compared as rows of history, balances, adjustments, vouchers and the voucher control table.
// expectNothingHeld() then tries the same tables from a second connection, which shows whether the
// run has let go of them.
class AdjustmentPostingTest : public test::AdjustmentTest {
  protected:
    AdjustmentPostingTest() {
        addType(1, "Average", true, 1);
        addType(2, "Standard", true, 2);
        addWarehouse(1, "Main");
        addWarehouse(3, "Shop");
    }
    // Gives the number of adjustments posted, not of vouchers: a transfer counts as 1 though it
    // writes no voucher. A refused acquire() gives -1, which cannot be mistaken for a run that had
    // nothing to post.
    int post() {
        AdjustmentPosting posting(db());
        if (!posting.acquire())
            return -1;
        return posting.postAll();
    }
    // Nobody holds the control table or the locks: another workstation takes them at once.
    void expectNothingHeld() {
        engine::Database& other = company.server().openAnother();
        engine::Table ctl(other, "JVCtl");
        ctl.exclusive = true;
        EXPECT_NO_THROW(ctl.open());
        for (const char* table : {"IAdjust", "IBalance"}) {
            engine::Table t(other, table);
            t.open();
            EXPECT_NO_THROW(t.lockTable()) << table;
            t.unlockTable();
        }
    }
};

// Item 10 is valued at its average cost: -2 x 3.125 = -6.25, so 501 gets 6.25 and 121 gets -6.25.
// Item 11 uses 0.335 and not 9.99: 3 x 0.335 = 1.005, rounded to 1.01, with the signs the other
// way round because stock goes up. JVAmount adds up one side without signs, 6.25 + 1.01 = 7.26,
// while the lines themselves sum to zero.
TEST_P(AdjustmentPostingTest, ValuesLinesAtTheItemsCostInPairsOfVoucherLines) {
    addCostedItem(10, 1, 3.125, {}, 501, 121);    // C, weighted average
    addCostedItem(11, 2, 9.99, 0.335, 502, 122);  // D, standard
    setBalance(10, 1, 10);
    addAdjustment(1, "Count", 1);
    addLine(1, 1, 10, -2.0);
    addLine(1, 2, 11, 3.0);
    setJVControl(40, 1020);

    EXPECT_EQ(post(), 1);
    EXPECT_EQ(rows("SELECT JVID, JVNumber, GLYear, GLPeriod, Source, TransType, TransDate, TransDescription, "
                   "AdjustmentID, JVAmount, Posted FROM JV"),
              QStringList{"40 1020 2024 3 IN Adj 2024-03-12 Inventory: Count 1 7.26 False"});
    EXPECT_EQ(rows("SELECT Seq, GLAccountID, GLAmount FROM JVDet ORDER BY Seq"),
              (QStringList{"1 501 6.25", "2 121 -6.25", "3 502 -1.01", "4 122 1.01"}));
    EXPECT_EQ(history(), (QStringList{"10 1 1 -2 - 1", "11 1 1 3 - 1"}));
    // Item 10 goes from 10 to 8. Item 11 had no balance row, so posting creates one with 3.
    EXPECT_EQ(balances(), (QStringList{"10 1 8", "11 1 3"}));
    EXPECT_EQ(rows("SELECT Posted FROM IAdjust"), QStringList{"True"});
    // One voucher used 40 and 1020, so both counters move on by one.
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"41 1021"});
    expectNothingHeld();
}

// The line gives two history rows, the receiver first. Warehouse 3 goes from 1 to 3.5 and
// warehouse 1 from no row to -2.5: a balance may fall below zero.
TEST_P(AdjustmentPostingTest, ATransferMovesStockBetweenWarehousesWithoutAVoucher) {
    addCostedItem(10, 1, 2.0, {}, 501, 121);
    setBalance(10, 3, 1);
    addAdjustment(1, "Move", 3, 1);  // 1 sends, 3 receives; 1 has no balance row
    addLine(1, 1, 10, 2.5);

    EXPECT_EQ(post(), 1);
    EXPECT_EQ(history(), (QStringList{"10 3 1 2.5 - 1", "10 1 1 -2.5 - 1"}));
    EXPECT_EQ(balances(), (QStringList{"10 1 -2.5", "10 3 3.5"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 0);
    // Without a voucher no number is taken, so not even the control row comes into being.
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVCtl"), 0);
}

// Each line lacks one thing a value needs, yet the adjustment counts as posted and stock still
// moves. The voucher header is written with amount 0.
TEST_P(AdjustmentPostingTest, LinesThatCannotBeValuedGiveAHeaderWithoutLines) {
    addCostedItem(10, 1, 2.0, {}, 0, 121);       // no COGS account
    addCostedItem(11, 1, 2.0, {}, 501, 0);       // no inventory account
    addCostedItem(12, 2, 2.0, {}, 501, 121);     // standard cost without a standard cost
    addCostedItem(13, 1, 2.0, {}, 501, 121);     // empty quantity below
    addAdjustment(1, "Nothing to value", 1, 0);  // From 0: a plain adjustment
    addLine(1, 1, 10, 1.0);
    addLine(1, 2, 11, 1.0);
    addLine(1, 3, 12, 1.0);
    addLine(1, 4, 13, QVariant());

    EXPECT_EQ(post(), 1);
    // No control row was set up, so this also shows where numbering starts: JVID 0 and number
    // 1001.
    EXPECT_EQ(rows("SELECT JVID, JVNumber, JVAmount FROM JV"), QStringList{"0 1001 0"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet"), 0);
    // An empty quantity is posted as 0; the line is not skipped.
    EXPECT_EQ(history().last(), "13 1 1 0 - 1");
    EXPECT_EQ(balances().last(), "13 1 0");
}

// Adjustment 1 is in order but stays unposted too, because one bad line refuses the whole run.
TEST_P(AdjustmentPostingTest, ALineWhoseItemIsGoneRefusesTheRunNamingTheAdjustment) {
    addCostedItem(10, 1, 2.0, {}, 501, 121);
    addAdjustment(1, "Fine", 1);
    addLine(1, 1, 10, 1.0);
    addAdjustment(2, "Stale count", 1);
    addLine(2, 1, 99, 1.0);

    AdjustmentPosting posting(db());
    ASSERT_TRUE(posting.acquire());
    try {
        posting.postAll();
        FAIL() << "posted a line of a missing item";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(
            QString(e.what()),
            "Adjustment 'Stale count' has a line whose item no longer exists.\nNothing has been posted.");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM IHist") + count("SELECT COUNT(*) FROM JV"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IAdjust WHERE Posted = true"), 0);
    // posting is still in scope, so its destructor has not run: the failed postAll() must have
    // released everything itself.
    expectNothingHeld();
}

// The first adjustment takes JVID 7, and the second then needs 8, which is in use. The error
// therefore comes when the first one's work is already done and has to be undone.
TEST_P(AdjustmentPostingTest, AFailureHalfWayLeavesNothingOfTheRun) {
    addCostedItem(10, 1, 2.0, {}, 501, 121);
    setBalance(10, 1, 5);
    addAdjustment(1, "First", 1);
    addLine(1, 1, 10, 1.0);
    addAdjustment(2, "Second", 1);
    addLine(2, 1, 10, 1.0);
    insert("JV", {{"JVID", 8}, {"GLYear", 2023}, {"GLPeriod", 1}, {"JVNumber", 5000}, {"Posted", true}});
    setJVControl(7, 1001);  // the second voucher meets JVID 8: a key violation

    AdjustmentPosting posting(db());
    ASSERT_TRUE(posting.acquire());
    EXPECT_THROW(posting.postAll(), engine::EngineError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IAdjust WHERE Posted = true"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IHist"), 0);
    // The row left is the voucher inserted above, not one from the run.
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 1);
    EXPECT_EQ(balances(), QStringList{"10 1 5"});
    // The counter is back at 7, so numbers used by a failed run are handed out again.
    EXPECT_EQ(rows("SELECT NextJVID, NextJVNumber FROM JVCtl"), QStringList{"7 1001"});
    expectNothingHeld();
}

TEST_P(AdjustmentPostingTest, AControlTableHeldElsewhereAsksRetryCancelAndCancelReleasesEverything) {
    addAdjustment(1, "Count", 1);
    engine::Table held(company.server().openAnother(), "JVCtl");
    held.exclusive = true;
    held.open();

    // Answers are queued beforehand because acquire() asks while it runs. Retry leads to a second
    // attempt and the same question, Cancel ends it with false.
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    AdjustmentPosting posting(db());
    EXPECT_FALSE(posting.acquire());
    EXPECT_EQ(company.dialogs().log().mid(0, 2),
              (QStringList{"retryCancel: Unable to open JV Control table exclusively.",
                           "retryCancel: Unable to open JV Control table exclusively."}));
    EXPECT_TRUE(company.dialogs().log().last().startsWith("error: "));
    held.close();

    // A lock refused later (IBalance) gives the control table back too.
    engine::Table balance(company.server().openAnother(), "IBalance");
    balance.open();
    balance.lockTable();
    company.dialogs().answer(ui::Answer::Cancel);
    // The same object can try again after a refusal. This time JVCtl opens and the lock on
    // IBalance is what fails.
    EXPECT_FALSE(posting.acquire());
    EXPECT_TRUE(company.dialogs().log().contains(
        "retryCancel: Unable to lock Item Balance table... this table is being updated by another job."));
    balance.unlockTable();
    expectNothingHeld();
}

// Runs each TEST_P above once per backend; the lambda supplies the suffix that tells the two runs
// apart.
INSTANTIATE_TEST_SUITE_P(Backends, AdjustmentPostingTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::inventory
