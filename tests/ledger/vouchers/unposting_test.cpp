// Journal voucher unposting: totals restored exactly, history deleted or
// reversed when purged, closed years refused, and one unposting per voucher
// between workstations.
#include "ledger/vouchers/posting/JVPosting.h"
#include "ledger/vouchers/posting/JVUnposting.h"
#include "../posting_fixture.h"

namespace vorlix::test {
namespace {

using ledger::JVPosting;
using ledger::JVUnposting;

// Unposting has a fixed order: confirm(), lockGLActual(), unpost(). The tests run it in full
// through unpost() below or stop at one of the steps to check its refusal.
class JVUnpostingTest : public PostingTest {
protected:
    // Returns nothing because ASSERT_TRUE needs a void function. A failure leaves just this
    // helper, and the calling test goes on.
    void postAll() {
        JVPosting posting(db());
        ASSERT_TRUE(posting.lockTables());
        posting.postAll();
    }
    // Confirms with Yes, locks and unposts.
    void unpost(qint64 jvid) {
        // The answer must be queued before confirm() asks its question.
        company.dialogs().answer(ui::Answer::Yes);
        JVUnposting unposting(db(), jvid);
        ASSERT_TRUE(unposting.confirm());
        ASSERT_TRUE(unposting.lockGLActual());
        unposting.unpost();
    }
    // An auto-reversing voucher of period 12 on an account with a sub-account.
    void addYearEndAccrual(qint64 jvid) {
        // Period 12 puts the reversal into period 1 of 2026, so unposting has to correct total
        // rows in two years.
        addVoucher({.jvid = jvid, .year = 2025, .period = 12, .number = 1500, .description = "Accrued wages",
                    .autoReverse = true});
        addLine(jvid, 1, 5000, 333.33, "June", 2);
        addLine(jvid, 2, 2100, -333.33);
    }
};

TEST_P(JVUnpostingTest, RestoresTheBucketsExactlyAndDeletesTheHistoryRows) {
    // This voucher stays posted throughout and shows that unposting the other one leaves its rows
    // and amounts alone.
    addBalancedVoucher({.jvid = 1, .period = 12}, 100);
    postAll();
    const std::string historyBefore = historyText();

    addYearEndAccrual(2);
    postAll();
    unpost(2);

    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist WHERE JVID = 2"), 0);
    EXPECT_EQ(historyText(), historyBefore);
    // The rows the posting inserted stay, with zero buckets.
    EXPECT_EQ(totalsText(), "1000/- 2025 A 12:100\n2100/- 2025 A 12:0\n2100/- 2026 A 1:0\n4000/- 2025 A 12:-100\n"
                            "5000/2 2025 A 12:0\n5000/2 2026 A 1:0");
    // The one unposted voucher is number 2. Its lines must remain, or the next run would have
    // nothing to post.
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV WHERE Posted = false"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet WHERE JVID = 2"), 2);

    // The next run posts it again, to the same books.
    postAll();
    // Two lines, each with an original and a reversing row, make four.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist WHERE JVID = 2"), 4);
    EXPECT_EQ(totalsText(), "1000/- 2025 A 12:100\n2100/- 2025 A 12:-333.33\n2100/- 2026 A 1:333.33\n"
                            "4000/- 2025 A 12:-100\n5000/2 2025 A 12:333.33\n5000/2 2026 A 1:-333.33");
}

TEST_P(JVUnpostingTest, PurgedHistoryIsCancelledByReversingRows) {
    addYearEndAccrual(4);
    postAll();
    // Stands for a purge: the voucher is still posted and its amounts are in the totals, but there
    // are no history rows left to delete.
    exec("DELETE FROM GLHist");
    unpost(4);
    // The cancelling rows must be built from the voucher's lines with the signs turned: 333.33 in
    // 2025/12 becomes -333.33, and its reversal in 2026/1 becomes 333.33. They carry no voucher
    // id, shown as J-, and leave out the line text "June".
    EXPECT_EQ(historyText(),
              "5000/2 2025/12 GL JV 1500 2024-09-14 -333.33 'Accrued wages' V0 C0 I0 P0 J-\n"
              "5000/2 2026/1 GL JVR 1500 2024-09-14 333.33 'Accrued wages' V0 C0 I0 P0 J-\n"
              "2100/- 2025/12 GL JV 1500 2024-09-14 333.33 'Accrued wages' V0 C0 I0 P0 J-\n"
              "2100/- 2026/1 GL JVR 1500 2024-09-14 -333.33 'Accrued wages' V0 C0 I0 P0 J-");
    EXPECT_EQ(totalsText(), "2100/- 2025 A 12:0\n2100/- 2026 A 1:0\n5000/2 2025 A 12:0\n5000/2 2026 A 1:0");
}

TEST_P(JVUnpostingTest, VoucherOfAClosedYearIsRefused) {
    addBalancedVoucher({.jvid = 1, .year = 2024}, 10);
    postAll();
    // The fiscal year moves to 2025 after the posting, which turns 2024 into a closed year. The
    // refusal comes from confirm(), before a lock is taken.
    setCompany(2025);
    JVUnposting unposting(db(), 1);
    EXPECT_FALSE(unposting.confirm());
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: JV is from a previous closed year.\n\nYou need to re-open the year before you can "
              "unpost this JV.\nMenu File | General | Your Company\nChange the Fiscal Year.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"), 2);
}

TEST_P(JVUnpostingTest, ReconciledHistoryAsksTheLongerWarning) {
    addBalancedVoucher({.jvid = 1}, 10);
    postAll();
    // Marks one of the voucher's two history rows, which must be enough for the longer warning.
    exec("UPDATE GLHist SET Reconciled = true WHERE GLAccountID = 1000");
    company.dialogs().answer(ui::Answer::No);
    EXPECT_FALSE(JVUnposting(db(), 1).confirm());
    EXPECT_TRUE(company.dialogs().lastLine().startsWith(
        "yesNo: This JV has Bank Reconciliation data which will be lost if it is unposted.\n"));
    EXPECT_TRUE(company.dialogs().lastLine().endsWith("\n\nUnpost this JV?"));
}

TEST_P(JVUnpostingTest, SecondWorkstationFindsTheVoucherAlreadyUnposted) {
    addBalancedVoucher({.jvid = 1}, 10);
    postAll();
    // The second workstation confirms while the voucher is still posted, so its check is out of
    // date by the time it gets the lock.
    JVUnposting late(company.server().openAnother(), 1);
    company.dialogs().answer(ui::Answer::Yes);
    ASSERT_TRUE(late.confirm());

    unpost(1);
    const std::string totals = totalsText();
    ASSERT_TRUE(late.lockGLActual());
    // Posted status has to be checked again inside unpost(), since the earlier confirmation proves
    // nothing after another user's run. The catch is written out so that the message can be
    // compared too.
    try {
        late.unpost();
        FAIL() << "unposted twice";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "JV has already been unposted by another user.");
    }
    // Subtracting the amounts twice would change the buckets, so equal texts show that the refused
    // attempt wrote nothing there.
    EXPECT_EQ(totalsText(), totals);
}

TEST_P(JVUnpostingTest, LockHeldByAPostingElsewhereAsksRetryOrCancel) {
    addBalancedVoucher({.jvid = 1}, 10);
    postAll();
    // This object keeps its locks until the test ends, so the unposting below meets a table that
    // stays locked.
    JVPosting elsewhere(company.server().openAnother());
    ASSERT_TRUE(elsewhere.lockTables());
    company.dialogs().answer(ui::Answer::Cancel);
    JVUnposting unposting(db(), 1);
    // confirm() is left out because the lock is the subject here. A single Cancel gives one
    // question, followed by the error message.
    EXPECT_FALSE(unposting.lockGLActual());
    EXPECT_EQ(company.dialogs().log().at(0),
              "retryCancel: Unable to lock GL Actual table... this table is being updated by another job.");
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: "));
}

VORLIX_POSTING_BACKENDS(JVUnpostingTest);

}  // namespace
}  // namespace vorlix::test
