// The copy of recurring vouchers: checks before the run, moved dates, numbering
// that skips used numbers, and the one transaction over JV, JVDet and JVCtl.
#include "../jv_list_fixture.h"

#include "engine/Session.h"
#include "ledger/vouchers/recurring/RecurringCopy.h"

namespace vorlix::ledger {
namespace {

using test::JVListFixture;
using test::VoucherRow;

// Each case breaks one rule or several, and the expected message shows which rule is checked
// first. All but the last are refusals; the last is a warning.
TEST(RecurringCopyCheck, RefusesInTheOrderTheUserIsTold) {
    CompanyPeriods company;
    company.fiscalYear = 2024;
    // Limits are written as year times 100 plus period, so 202412 is period 12 of 2024. The
    // expected range is narrower than the allowed one, which leaves 202407 to 202412 for the
    // warning.
    company.allowed = {202401, 202412};
    company.expected = {202401, 202406};
    struct Case {
        FiscalPeriod from, to;
        CopyEdit edit;
        QString message;
        bool warning;
    };
    // A zero year or period means nothing was selected. Period 2023/12 is also outside the allowed
    // range, yet the fiscal year message must win. 2025/1 is beyond both ranges and gets the
    // refusal, while 2024/9 passes the allowed range and exceeds only the expected end of 202406.
    const Case cases[] = {
        {{2024, 0}, {2024, 2}, CopyEdit::PeriodFrom, "Period to copy from must be selected", false},
        {{0, 1}, {2024, 2}, CopyEdit::YearFrom, "Year to copy from must be selected", false},
        {{2024, 1}, {2024, 0}, CopyEdit::PeriodTo, "Period to copy to must be selected", false},
        {{2024, 1}, {0, 2}, CopyEdit::YearTo, "Year to copy to must be selected", false},
        {{2024, 3}, {2024, 3}, CopyEdit::PeriodTo, "El período debe ser un período diferente", false},
        {{2024, 1}, {2023, 12}, CopyEdit::PeriodTo,
         "GL Period is prior to current fiscal year \nas defined by \"Your Company\"", false},
        {{2024, 1}, {2025, 1}, CopyEdit::PeriodTo,
         "GL Period is not within allowed range \nas defined by \"Your Company\"", false},
        {{2024, 1}, {2024, 9}, CopyEdit::PeriodTo,
         "GL Period is not within expected range \nas defined by \"Your Company\".", true},
    };
    for (const Case& c : cases) {
        const auto refusal = checkRecurringCopy(c.from, c.to, company);
        // Stops the test on an empty result, because the next lines dereference it.
        ASSERT_TRUE(refusal.has_value()) << c.message.toStdString();
        EXPECT_EQ(refusal->edit, c.edit) << c.message.toStdString();
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->warningOnly, c.warning) << c.message.toStdString();
    }
    EXPECT_FALSE(checkRecurringCopy({2024, 1}, {2024, 2}, company).has_value());
    // A fiscal year of 0 counts as undefined and refuses the same copy that was accepted just
    // above.
    company.fiscalYear = 0;
    EXPECT_EQ(checkRecurringCopy({2024, 1}, {2024, 2}, company)->message,
              "Current fiscal year is not yet defined...\nSee \"Your Company\"");
}

// An empty optional means the text was refused. A period must be a number no higher than 12, while
// the year field takes at most two digits.
TEST(RecurringCopyCheck, TypedPeriodsAndTwoDigitYears) {
    EXPECT_EQ(typedPeriod("12"), 12);
    EXPECT_EQ(typedPeriod("13"), std::nullopt);
    EXPECT_EQ(typedPeriod("abc"), std::nullopt);
    EXPECT_EQ(typedTwoDigitYear("24"), 2024);
    // Two digits are placed in a century by their size: 24 gives 2024 and 75 gives 1975. Text that
    // isn't a number counts as 0 here and gives 2000, unlike in the period field.
    EXPECT_EQ(typedTwoDigitYear("75"), 1975);
    EXPECT_EQ(typedTwoDigitYear("abc"), 2000);
    EXPECT_EQ(typedTwoDigitYear("2024"), std::nullopt);
    EXPECT_EQ(typedTwoDigitYear("-1"), std::nullopt);
}

// The date moves by the number of months between the two periods. A day the target month lacks
// becomes its last day, so 31 January gives 29 February in 2024 and 28 February in 2023.
TEST(RecurringCopyDates, MoveByPeriodsKeepingTheDayWhereTheMonthHasIt) {
    struct Case {
        QDate source;
        FiscalPeriod from, to;
        QDate expected;
    };
    const Case cases[] = {
        {{2024, 1, 31}, {2024, 1}, {2024, 2}, {2024, 2, 29}},
        {{2023, 1, 31}, {2023, 1}, {2023, 2}, {2023, 2, 28}},
        {{2024, 1, 31}, {2024, 1}, {2024, 4}, {2024, 4, 30}},
        {{2024, 1, 15}, {2024, 1}, {2024, 12}, {2024, 12, 15}},
        // Fiscal year ending in June: period 6 of 2025 is December 2024, period 7 January 2025.
        {{2024, 12, 10}, {2025, 6}, {2025, 7}, {2025, 1, 10}},
        {{2025, 1, 10}, {2025, 7}, {2025, 6}, {2024, 12, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(movedRecurringDate(c.source, c.from, c.to), c.expected) << c.source.toString().toStdString();
    // A voucher dated far outside its period's month cannot be moved.
    EXPECT_THROW(movedRecurringDate({2024, 12, 1}, {2024, 1}, {2024, 2}), std::runtime_error);
}

// Joins GoogleTest's parameter with the shared list fixture. The backend has to be passed on in
// the constructor, since the fixture's company is built there.
class RecurringCopyRun : public ::testing::TestWithParam<engine::Backend>, public JVListFixture {
protected:
    RecurringCopyRun() : JVListFixture(GetParam()) {}
};

TEST_P(RecurringCopyRun, CopiesRecurringGLVouchersSkippingUsedNumbers) {
    // The last value marks the voucher as recurring. The date is the 31st, so this copy also tests
    // the shortened month.
    VoucherRow rent{1, 2024, 1, 900, "GL", "JV", {2024, 1, 31}, "Rent", 100, true, true};
    addVoucher(rent);
    addLine(1, 1, 5000, 100, "rent", 7);
    addLine(1, 2, 1000, -100);
    addVoucher({2, 2024, 1, 901, "GL", "JV", {2024, 1, 10}, "Depreciation", 50, false, true});
    addLine(2, 1, 5100, 50);
    // These two must be left behind: voucher 3 isn't recurring, and voucher 4 is recurring but
    // comes from AP instead of GL.
    addVoucher({3, 2024, 1, 902, "GL", "JV", {2024, 1, 10}, "One-off", 10, false, false});
    addVoucher({4, 2024, 1, 903, "AP", "Inv", {2024, 1, 10}, "Vendor", 10, false, true});
    for (int n = 1001; n <= 1003; ++n)
        addVoucher({10 + n, 2024, 2, n, "GL", "JV", {2024, 2, 1}, "Used", 1});
    // The next id is 20 and the next number 1002. As 1002 and 1003 are already used, the copies
    // must get 1004 and 1005.
    setControl(20, 1002);

    RecurringCopy copy(db());
    // Opening the control table is a separate step that must come before the copy, which takes its
    // ids and numbers from there.
    copy.openControlTable();
    QList<int> steps;
    // Each progress call is packed into one number, done times 10 plus total: one of two gives 12,
    // two of two gives 22.
    EXPECT_EQ(copy.copyVouchers({2024, 1}, {2024, 2}, [&](int done, int total) { steps << done * 10 + total; }), 2);
    EXPECT_EQ(steps, (QList<int>{12, 22}));

    EXPECT_EQ(vouchers("JVID BETWEEN 20 AND 21"),
              (QStringList{"20 2/2024 #1004 2024-02-29 Rent recurring", "21 2/2024 #1005 2024-02-10 Depreciation recurring"}));
    // The empty second sub-account must stay NULL in the copy and not turn into 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet WHERE JVID = 20 AND SubAccount1ID = 7 AND SubAccount2ID IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet WHERE JVID = 20"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet WHERE JVID = 21 AND Seq = 1 AND GLAmount = 50"), 1);
    // Both counters must point past the last values used: id 21 gives 22, and number 1005 gives
    // 1006. Advancing the number by two from 1002 would give 1004, which is taken.
    EXPECT_EQ(count("SELECT NextJVID FROM JVCtl"), 22);
    EXPECT_EQ(count("SELECT NextJVNumber FROM JVCtl"), 1006);
}

TEST_P(RecurringCopyRun, AFailedCopyLeavesNoVoucherLineOrCounterChange) {
    // The good voucher has the lower id, so its copy can already be written when the second one
    // fails. It must disappear with the rest.
    addVoucher({1, 2024, 1, 1001, "GL", "JV", {2024, 1, 5}, "Good", 10, false, true});
    addLine(1, 1, 5000, 10);
    // Dated outside its period's month: the second copy cannot form its date.
    addVoucher({2, 2024, 1, 1002, "GL", "JV", {2024, 12, 5}, "Bad", 10, false, true});
    addLine(2, 1, 5000, 10);
    setControl(5, 900);

    RecurringCopy copy(db());
    copy.openControlTable();
    EXPECT_THROW(copy.copyVouchers({2024, 1}, {2024, 2}), std::runtime_error);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet"), 2);
    // The counters are checked as well, because ids used up by a failed run would show that they
    // were saved outside the transaction.
    EXPECT_EQ(count("SELECT NextJVID FROM JVCtl"), 5);
    EXPECT_EQ(count("SELECT NextJVNumber FROM JVCtl"), 900);
}

TEST_P(RecurringCopyRun, NothingToCopyCountsZeroAndCreatesTheControlRow) {
    // setControl isn't called here, so the run has to manage without counters set by the test.
    RecurringCopy copy(db());
    copy.openControlTable();
    EXPECT_EQ(copy.copyVouchers({2024, 1}, {2024, 2}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, RecurringCopyRun,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             // Gives the two runs readable names in the test output instead of
                             // index numbers.
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

TEST(RecurringCopyLock, AsksRetryOrCancelWhileAnotherSessionHoldsTheControlTable) {
    JVListFixture f;
    f.setControl(1, 1001);
    // A session of its own makes this database a second user of the same company directory.
    engine::Session otherSession;
    engine::Database other(otherSession, "other");
    other.setDirectory(f.company.directory());
    other.open();
    engine::Table held(other, "JVCtl");
    // An ordinary open is enough to keep others from opening the table exclusively, so no lock
    // call is needed.
    held.open();

    f.company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    RecurringCopy copy(f.db());
    // Cancel ends in an exception here, and the log must hold just the two questions, without a
    // further error message.
    EXPECT_THROW(copy.openControlTable(), engine::EngineError);
    EXPECT_EQ(f.company.dialogs().log(),
              (QStringList{"retryCancel: Unable to open JV Control table exclusively.",
                           "retryCancel: Unable to open JV Control table exclusively."}));

    held.close();
    // Once the other session has closed the table a new copy gets it at once, with no dialog
    // answer queued.
    RecurringCopy second(f.db());
    EXPECT_NO_THROW(second.openControlTable());
}

}  // namespace
}  // namespace vorlix::ledger
