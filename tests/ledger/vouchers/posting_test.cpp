// Journal voucher posting: history rows, period buckets, auto-reversal, the
// all-or-nothing run and the table locks between workstations.
#include "ledger/vouchers/posting/JVPosting.h"
#include "ledger/vouchers/posting/JVsPostForm.h"
#include "ui/windows/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include "../posting_fixture.h"

#include "engine/Table.h"

namespace vorlix::test {
namespace {

using ledger::JVPosting;

// Runs on each backend the suite is instantiated with. Most checks compare two texts from the base
// fixture: historyText() for the rows written to GLHist, and totalsText() for the period buckets
// in GLActual.
class JVPostingTest : public PostingTest {
protected:
    // A failed lock is reported but doesn't stop the helper, because ASSERT_TRUE can't be used in
    // a function that returns a value.
    int postAll() {
        JVPosting posting(db());
        EXPECT_TRUE(posting.lockTables());
        return posting.postAll();
    }
};

TEST_P(JVPostingTest, LinesBecomeHistoryRowsAndBucketAmounts) {
    addVoucher({.jvid = 7, .year = 2025, .period = 3, .number = 1001,
                .description = "Accrual of the September rent for the main office"});  // 49 characters
    // The voucher's 49 characters plus one blank leave room for 10 more before the limit of 60, so
    // "first half of May" is cut to "first half" in the history row.
    addLine(7, 1, 1000, 150.25, "first half of May");
    addLine(7, 2, 1000, 49.75);
    // The last argument is a sub-account, which gives this line the key 4000/3 instead of 4000/-.
    addLine(7, 3, 4000, -200, "", 3);
    EXPECT_EQ(postAll(), 1);

    // A line without its own text takes the voucher's description alone, with no trailing blank.
    // Both lines on account 1000 keep their own history row, although their amounts, 150.25 and
    // 49.75, meet in one bucket of 200.
    EXPECT_EQ(historyText(),
              "1000/- 2025/3 GL JV 1001 2024-09-14 150.25 'Accrual of the September rent for the main office first half' V0 C0 I0 P0 J7\n"
              "1000/- 2025/3 GL JV 1001 2024-09-14 49.75 'Accrual of the September rent for the main office' V0 C0 I0 P0 J7\n"
              "4000/3 2025/3 GL JV 1001 2024-09-14 -200 'Accrual of the September rent for the main office' V0 C0 I0 P0 J7");
    // Two lines of one key share one bucket; a sub-account makes its own row.
    EXPECT_EQ(totalsText(), "1000/- 2025 A 3:200\n4000/3 2025 A 3:-200");
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV WHERE Posted = true"), 1);
}

// The first voucher creates the total rows and the later ones must find and add to them: 100 +
// 20.5 gives 120.5 in period 3. Period 4 uses the same row, while year 2026 needs a new one.
TEST_P(JVPostingTest, FoundBucketsAddUpAcrossVouchersAndPeriods) {
    addBalancedVoucher({.jvid = 1, .period = 3}, 100);
    addBalancedVoucher({.jvid = 2, .period = 3, .number = 1002}, 20.5);
    addBalancedVoucher({.jvid = 3, .period = 4, .number = 1003}, 7);
    addBalancedVoucher({.jvid = 4, .year = 2026, .period = 1, .number = 1004}, 1);
    EXPECT_EQ(postAll(), 4);
    EXPECT_EQ(totalsText(), "1000/- 2025 A 3:120.5 4:7\n1000/- 2026 A 1:1\n4000/- 2025 A 3:-120.5 4:-7\n4000/- 2026 A 1:-1");
}

TEST_P(JVPostingTest, VoucherWithoutLinesBecomesPostedAndWritesNothingElse) {
    addVoucher({.jvid = 5});
    // The return value counts vouchers, so one without lines still counts as 1.
    EXPECT_EQ(postAll(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV WHERE Posted = true"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual"), 0);
}

TEST_P(JVPostingTest, DocumentIdsAreCopiedAndAbsentOnesWrittenAsZero) {
    // This voucher carries a customer and an invoice id, which must reach both of its history
    // rows. The ids it leaves out must appear as 0.
    addVoucher({.jvid = 9, .source = "AR", .transType = "Inv", .description = "Invoice 17",
                .customerId = 10004, .arInvoiceId = 17});
    addLine(9, 1, 1200, 80);
    addLine(9, 2, 4000, -80);
    postAll();
    EXPECT_EQ(historyText(),
              "1200/- 2025/3 AR Inv 1001 2024-09-14 80 'Invoice 17' V0 C10004 I17 P0 J9\n"
              "4000/- 2025/3 AR Inv 1001 2024-09-14 -80 'Invoice 17' V0 C10004 I17 P0 J9");
    // Comparing with = 0 also proves that the columns aren't NULL, since a NULL would fail the
    // comparison and lower the count below 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist WHERE APInvoiceID = 0 AND ChequeID = 0 AND AdjustmentID = 0 "
                    "AND Reconciled = false AND Reconciling = false"),
              2);
}

TEST_P(JVPostingTest, AutoReverseOfPeriod12WritesNegatedRowsInPeriod1OfNextYear) {
    // The period after 12 of 2025 is period 1 of 2026, so the reversal has to change the year as
    // well. The voucher's date isn't moved.
    addVoucher({.jvid = 3, .year = 2025, .period = 12, .description = "Accrued wages", .autoReverse = true,
                .date = QDate(2025, 6, 30)});
    addLine(3, 1, 5000, 900, "June");
    addLine(3, 2, 2100, -900);
    postAll();
    // The reversing row follows directly after the row it negates, has the type JVR instead of JV
    // and keeps the same voucher number, date and text.
    EXPECT_EQ(historyText(),
              "5000/- 2025/12 GL JV 1001 2025-06-30 900 'Accrued wages June' V0 C0 I0 P0 J3\n"
              "5000/- 2026/1 GL JVR 1001 2025-06-30 -900 'Accrued wages June' V0 C0 I0 P0 J3\n"
              "2100/- 2025/12 GL JV 1001 2025-06-30 -900 'Accrued wages' V0 C0 I0 P0 J3\n"
              "2100/- 2026/1 GL JVR 1001 2025-06-30 900 'Accrued wages' V0 C0 I0 P0 J3");
    // Two lines in two years make four total rows, and the two years cancel out for each account.
    EXPECT_EQ(totalsText(), "2100/- 2025 A 12:-900\n2100/- 2026 A 1:900\n5000/- 2025 A 12:900\n5000/- 2026 A 1:-900");
}

TEST_P(JVPostingTest, PeriodOutsideTheYearMakesTheRowButChangesNoBucket) {
    // A year has twelve buckets, so period 13 has none to add to. The history rows are still
    // written, and the total rows appear with no amount in them.
    addBalancedVoucher({.jvid = 1, .period = 13}, 10);
    postAll();
    EXPECT_EQ(totalsText(), "1000/- 2025 A\n4000/- 2025 A");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"), 2);
}

// More vouchers than one write takes: every history row in voucher order, the
// buckets summed across the run onto rows found and made, and a bucket whose
// amounts cancel out written as 0 rather than left empty.
TEST_P(JVPostingTest, LongRunWritesEveryRowInOrderAndSumsEachBucketOnce) {
    // Posting this voucher first means that the long run finds existing total rows for period 3 on
    // both accounts. It has the highest id but the earliest history rows, which the order check
    // below has to allow for.
    addBalancedVoucher({.jvid = 100, .period = 3, .number = 999}, 1000);
    postAll();
    for (qint64 jvid = 1; jvid <= 70; ++jvid)
        addBalancedVoucher({.jvid = jvid, .period = int(3 + jvid % 2), .number = int(1000 + jvid)}, double(jvid));
    // Both lines fall on one account and cancel out, so the bucket for period 5 must read 0, shown
    // as 5:0, and not be missing from the text.
    addVoucher({.jvid = 71, .period = 5, .number = 1071});
    addLine(71, 1, 1000, 12.5);
    addLine(71, 2, 1000, -12.5);
    EXPECT_EQ(postAll(), 71);
    // Two rows come from the first voucher, 140 from the seventy two-line vouchers and two from
    // voucher 71.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"), 2 + 140 + 2);
    // Looks for pairs in which a later history row belongs to a lower voucher id; there must be
    // none. The limit below 100 leaves out the voucher posted before the run, which would
    // otherwise pair with all the others.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist A INNER JOIN GLHist B ON B.GLHistID > A.GLHistID "
                    "WHERE B.JVID < A.JVID AND A.JVID < 100"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV WHERE Posted = true"), 72);
    // Period 3: 1000 before the run and the even vouchers 2..70; period 4: the odd ones 1..69.
    EXPECT_EQ(totalsText(), "1000/- 2025 A 3:2260 4:1225 5:0\n4000/- 2025 A 3:-2260 4:-1225");
}

// Posting the first voucher twice would show in both checks: six history rows instead of four, and
// a bucket of 25 instead of 15.
TEST_P(JVPostingTest, PostedVouchersAreNotPostedAgain) {
    addBalancedVoucher({.jvid = 1}, 10);
    postAll();
    addBalancedVoucher({.jvid = 2, .number = 1002}, 5);
    EXPECT_EQ(JVPosting::unpostedCount(db()), 1);
    EXPECT_EQ(postAll(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"), 4);
    EXPECT_EQ(totalsText(), "1000/- 2025 A 3:15\n4000/- 2025 A 3:-15");
}

// A line without an account is refused by the history table's required field:
// the write that fails sits in the first, a middle or the last voucher of the run.
TEST_P(JVPostingTest, FailedWriteLeavesNoVoucherOfTheRunPosted) {
    // With 3 or 5, sound vouchers come before the bad one, so the checks also cover work that was
    // already done when the write failed.
    for (const qint64 failing : {1, 3, 5}) {
        SCOPED_TRACE(failing);
        // Vouchers and lines are cleared so that the ids 1 to 5 can be used again. GLHist and
        // GLActual need no clearing, because the failed round must have left them empty.
        exec("DELETE FROM JVDet");
        exec("DELETE FROM JV");
        for (qint64 jvid = 1; jvid <= 5; ++jvid)
            addBalancedVoucher({.jvid = jvid, .number = int(1000 + jvid)}, 10.0 * jvid);
        // A null account with amount 0 leaves the voucher balanced, so the missing account is the
        // reason for the failure.
        addLine(failing, 3, QVariant(), 0);

        JVPosting posting(db());
        ASSERT_TRUE(posting.lockTables());
        EXPECT_THROW(posting.postAll(), engine::EngineError);
        // The exception must release the locks while the posting object still exists, without
        // waiting for its destructor.
        EXPECT_FALSE(posting.tablesLocked());
        EXPECT_EQ(count("SELECT COUNT(*) FROM JV WHERE Posted = true"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual"), 0);
        // The locks went with the run: another workstation can take them now.
        engine::Table other(company.server().openAnother(), "JV.DAT");
        other.open();
        EXPECT_NO_THROW(other.lockTable());
        other.unlockTable();
    }
}

TEST_P(JVPostingTest, LockHeldByAnotherWorkstationAsksRetryOrCancel) {
    addBalancedVoucher({.jvid = 1}, 10);
    engine::Database& workstation2 = company.server().openAnother();
    // The two tables test different points of the run. With JV.DAT held the first lock fails; with
    // GLActual.DAT held the JV lock has been taken and must be given back.
    for (const char* table : {"JV.DAT", "GLActual.DAT"}) {
        SCOPED_TRACE(table);
        // The log is shared by both rounds, and the checks below read it by index from 0.
        company.dialogs().clearLog();
        engine::Table held(workstation2, table);
        held.open();
        held.lockTable();
        // Answers are queued before the call. Retry makes the lock fail a second time and Cancel
        // ends the attempt, so the question appears twice, followed by one error message.
        company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);

        JVPosting posting(db());
        EXPECT_FALSE(posting.lockTables());
        const QString refused = QString("retryCancel: Unable to lock %1 table... this table is being updated by another job.")
                                    .arg(QString(table) == "JV.DAT" ? "JVs" : "GL Actual");
        ASSERT_EQ(company.dialogs().log().size(), 3);
        EXPECT_EQ(company.dialogs().log()[0], refused);
        EXPECT_EQ(company.dialogs().log()[1], refused);
        EXPECT_TRUE(company.dialogs().log()[2].startsWith("error: "));
        // Nothing stays locked by the run that gave up: the JV lock was released too.
        held.unlockTable();
        // In the JV.DAT round the test's own lock had to be released first, or this lock would
        // fail because of the test itself.
        engine::Table jv(workstation2, "JV.DAT");
        jv.open();
        EXPECT_NO_THROW(jv.lockTable());
        jv.unlockTable();
    }
    EXPECT_EQ(JVPosting::unpostedCount(db()), 1);
}

TEST_P(JVPostingTest, LargeAmountsPostAndReadBackExactly) {
    // Five billion and one cent test both ends of an amount. The sum 5000000000.01 must keep its
    // cent in the bucket, and on the way through SQL SUM too.
    addBalancedVoucher({.jvid = 1}, 5000000000.00);
    addBalancedVoucher({.jvid = 2, .number = 1002}, 0.01);
    EXPECT_EQ(postAll(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist WHERE Amount = 5000000000"), 1);
    EXPECT_EQ(totalsText(), "1000/- 2025 A 3:5000000000.01\n4000/- 2025 A 3:-5000000000.01");
    engine::Query sum(db());
    sum.sql = {"SELECT SUM(Amount) AS Debits FROM GLHist WHERE Amount > 0"};
    sum.open();
    // Comparing plain text avoids a detour through double, where a lost cent could be rounded
    // away.
    EXPECT_EQ(sum.fieldByName("Debits").asCurrency().toPlainString(), "5000000000.01");
}

// Deleting company.lck while the company is open let a second workstation take
// the JV lock the first one held, and both posted the same vouchers.
TEST_P(JVPostingTest, AfterTheLockFileIsDeletedTheFirstWorkstationCannotPost) {
    // The case depends on the file company.lck, which is used with SQLite alone.
    if (GetParam() != engine::Backend::SQLite)
        GTEST_SKIP() << "the server's locks have no file";
    for (qint64 jvid = 1; jvid <= 3; ++jvid)
        addBalancedVoucher({.jvid = jvid, .number = int(1000 + jvid)}, 10.0 * jvid);
    ASSERT_TRUE(QFile::remove(QDir(company.directory()).filePath("company.lck")));
    // The order matters here: the first workstation opened the company before the file was
    // removed, and this one opens it afterwards.
    engine::Database& workstation2 = company.server().openAnother();

    JVPosting refused(db());
    // No dialog answer is queued, since this refusal must come as an error and not as a question
    // to retry.
    EXPECT_FALSE(refused.lockTables());
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: The company's lock file was deleted or replaced while the company was open: nothing more "
              "is saved. Close the company and open it again.");
    JVPosting posting(workstation2);
    ASSERT_TRUE(posting.lockTables());
    EXPECT_EQ(posting.postAll(), 3);
    // Three vouchers with two lines each give six rows. A second posting by the first workstation
    // would have made twelve.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"), 6);
    EXPECT_EQ(JVPosting::unpostedCount(db()), 0);
}

TEST(JVPostingText, HistoryDescriptionJoinsWithOneBlankAndCutsTo60) {
    const QString forty(40, 'v'), thirty(30, 'l');
    EXPECT_EQ(JVPosting::historyDescription("Rent", ""), "Rent");
    EXPECT_EQ(JVPosting::historyDescription("Rent", "May"), "Rent May");
    // 40 characters, one blank and 19 of the 30 make exactly 60.
    EXPECT_EQ(JVPosting::historyDescription(forty, thirty), forty + ' ' + thirty.left(19));
}

VORLIX_POSTING_BACKENDS(JVPostingTest);

}  // namespace
}  // namespace vorlix::test

// The posting dialog, on SQLite.
namespace vorlix::test {
namespace {

// Drives the dialog by calling its button handler directly and reading result() afterwards, so no
// event loop has to run. The dialog is given no database, which means the company member must
// exist before it is built.
class JVsPostFormTest : public ::testing::Test {
protected:
    engine::Database& db() { return company.db(); }
    // Makes vouchers 1 to n, numbered from 1001, each with a debit and a credit of 5. They must be
    // added before the dialog is created, because it counts at creation.
    void addVouchers(int n) {
        engine::Table jv(db(), "JV");
        jv.open();
        engine::Table det(db(), "JVDet");
        det.open();
        for (int i = 1; i <= n; ++i) {
            const QVariant none;
            jv.appendRecord({i, 2025, 3, 1000 + i, "GL", "JV", QDate(2024, 9, 1), "Rent", none, none, none, none,
                             none, none, none, QVariant::fromValue(engine::Currency::fromDouble(5)), false});
            det.appendRecord({i, 1, 1000, QVariant(), QVariant(), QVariant(), QVariant::fromValue(engine::Currency::fromDouble(5))});
            det.appendRecord({i, 2, 4000, QVariant(), QVariant(), QVariant(), QVariant::fromValue(engine::Currency::fromDouble(-5))});
        }
    }
    TestCompany company;
};

TEST_F(JVsPostFormTest, CountsTheUnpostedVouchersAtCreationAndPostsThemOnOK) {
    addVouchers(3);
    ledger::TfrmJVsPost dialog;
    EXPECT_EQ(dialog.qryJV.recordCount(), 3);
    // The count is also kept in a static member, so it can be read without a dialog object.
    EXPECT_EQ(ledger::TfrmJVsPost::UnpostedCount, 3);
    EXPECT_EQ(dialog.lblRecordCount->text(), "3 JV(s) to be posted");
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ledger::JVPosting::unpostedCount(db()), 0);
    // The bar must end at the number of vouchers posted, which shows that progress was reported up
    // to the last one.
    EXPECT_EQ(dialog.ProgressBar1->value(), 3);
}

TEST_F(JVsPostFormTest, NothingToPostClosesWithCancel) {
    ledger::TfrmJVsPost dialog;
    // With nothing to post the handler ends like Cancel and shows no message, so the dialog log
    // stays empty.
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_F(JVsPostFormTest, OpenEntryWindowAbortsWithNothingLocked) {
    addVouchers(1);
    // A further entry window has a numbered name such as frmJV_2, and it must block posting just
    // like the first.
    for (const char* name : {"frmJV", "frmJV_2"}) {
        SCOPED_TRACE(name);
        QWidget entry;
        entry.setObjectName(name);
        ui::windowRegistry().add(&entry);
        // Starting minimized lets the test see that the dialog brings the window back for the user
        // to close.
        entry.showMinimized();
        ledger::TfrmJVsPost dialog;
        dialog.btnOKClick();
        // This result differs from both Accepted and Rejected, so a caller can tell a blocked run
        // from a cancelled one.
        EXPECT_EQ(dialog.result(), ledger::TfrmJVsPost::ResultAbort);
        EXPECT_EQ(company.dialogs().lastLine(),
                  "information: Please close 'New/Edit Journal Voucher' before posting.");
        EXPECT_FALSE(entry.isMinimized());
        // Locking from a second workstation succeeds just if the aborted run holds no lock on JV.
        engine::Table jv(company.server().openAnother(), "JV.DAT");
        jv.open();
        EXPECT_NO_THROW(jv.lockTable());
        jv.unlockTable();
    }
    EXPECT_EQ(ledger::JVPosting::unpostedCount(db()), 1);
}

TEST_F(JVsPostFormTest, TheListWindowDoesNotCountAsAnEntryWindow) {
    addVouchers(1);
    QWidget list;
    // This name starts with frmJV too, so a plain prefix match would take the list for an entry
    // window and stop the posting.
    list.setObjectName("frmJVs");
    ui::windowRegistry().add(&list);
    ledger::TfrmJVsPost dialog;
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vorlix::test
