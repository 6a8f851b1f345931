// The numbering of control tables: the silent tries before the question, the
// row made for an empty table, and a failed take that leaves the row as it was.
#include "engine/Table.h"
#include "shell/masters/ControlTable.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>

namespace vorlix::shell {
namespace {

using test::TestCompany;

// Reads the stored value through a Table of its own, so it shows what was posted and not what a
// callback had in its row.
qint64 counter(TestCompany& company, const char* field) {
    engine::Table t(company.db(), "ItemCtl");
    t.open();
    return t.fieldByName(field).asInteger();
}

TEST(ControlTable, TriesSilentlyWithTheCallersPauseBeforeAsking) {
    TestCompany company;
    // The lock must belong to a second connection to compete with the call under test, and
    // `exclusive` has to be set before opening.
    engine::Table held(company.server().openAnother(), "ItemCtl.DAT");
    held.exclusive = true;
    held.open();
    // The answer is queued first because the question comes up inside the call.
    company.dialogs().answer(ui::Answer::Cancel);
    bool taken = false;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(takeFromControlTable(company.db(), {"ItemCtl.DAT", 5, std::chrono::milliseconds(40), "Busy"},
                                      [&](engine::Table&) { taken = true; }));
    EXPECT_GE(clock.elapsed(), 4 * 40);  // five tries, four pauses
    EXPECT_FALSE(taken);
    EXPECT_EQ(company.dialogs().log(), QStringList{"retryCancel: Busy"});
}

TEST(ControlTable, EmptyTableGetsARowOfZeroCounters) {
    TestCompany company;
    QList<qint64> seen;
    ASSERT_TRUE(takeFromControlTable(company.db(), {"ItemCtl.DAT", 1, {}, "Busy"}, [&](engine::Table& row) {
        for (const char* field : {"NextItemNo", "NextItemID", "NextInvAdjustmentID", "NextInvReceiptID"})
            seen << row.fieldByName(field).asInteger();
        // The number taken is 1 and the row moves on to 2, which the check after the call reads
        // back.
        EXPECT_EQ(takeNumber(row, "NextInvReceiptNo", 1), 1);  // 0 restarts at the first number
    }));
    EXPECT_EQ(seen, QList<qint64>({0, 0, 0, 0}));
    EXPECT_EQ(counter(company, "NextInvReceiptNo"), 2);
}

TEST(ControlTable, FailedTakeLeavesTheRowAndReleasesTheTable) {
    TestCompany company;
    // The first take starts at the given minimum, 10000, and stores 10001 as the next id.
    ASSERT_TRUE(takeFromControlTable(company.db(), {"ItemCtl.DAT", 1, {}, "Busy"},
                                     [](engine::Table& row) { takeId(row, "NextItemID", 10000); }));
    EXPECT_THROW(takeFromControlTable(company.db(), {"ItemCtl.DAT", 1, {}, "Busy"},
                                      [](engine::Table& row) {
                                          // This take has already moved the counter in the row
                                          // when the exception comes, so finding 10001 afterwards
                                          // proves that the change was dropped.
                                          takeId(row, "NextItemID", 10000);
                                          throw std::runtime_error("refused");
                                      }),
                 std::runtime_error);
    EXPECT_EQ(counter(company, "NextItemID"), 10001);
    // With a single try and no question logged, success here means that the failed call no longer
    // holds the table.
    EXPECT_TRUE(takeFromControlTable(company.db(), {"ItemCtl.DAT", 1, {}, "Busy"}, [](engine::Table&) {}));
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

}  // namespace
}  // namespace vorlix::shell
