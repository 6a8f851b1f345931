// Voucher numbers handed out inside a posting run: the counter's restart rule
// and the skip of numbers already used in the voucher's own period.
#include "../jv_list_fixture.h"

#include "engine/Transaction.h"
#include "ledger/vouchers/posting/JVNumberAllocator.h"

namespace vorlix::ledger {
namespace {

using test::JVListFixture;

// Runs the voucher number allocator against a real control table, once for each database backend.
// JVCtl holds the next JVID and the next voucher number; a take returns both and moves the
// counters on in that table, so a transaction around it can undo the take. The control table is
// opened exclusively before the allocator uses it.
class JVNumberAllocatorTest : public ::testing::TestWithParam<engine::Backend> {
  protected:
    JVNumberAllocatorTest() : f(GetParam()) {}
    JVListFixture f;
};

TEST_P(JVNumberAllocatorTest, SkipsNumbersUsedInThePeriodAndRestartsOutOfRange) {
    struct Case {
        int counter;
        int number;
        int counterAfter;
    };
    // 1020 is used in 3/2024, 1021 only in 4/2024.
    f.addVoucher({1, 2024, 3, 1020});
    f.addVoucher({2, 2024, 4, 1021});
    // Numbers run from 1001 to 10,000,000. Counter 1020 is used in 3/2024, so 1021 is given and
    // 1022 stored; 10,000,000 is still given, and the 10,000,001 it leaves behind makes the next
    // take restart at 1001.
    const Case cases[] = {{1020, 1021, 1022},
                          {0, 1001, 1002},
                          {10'000'001, 1001, 1002},
                          {1000, 1001, 1002},
                          {10'000'000, 10'000'000, 10'000'001}};
    for (const Case& c : cases) {
        f.setControl(50, c.counter);
        engine::Table ctl(f.db(), "JVCtl");
        openJVControlExclusively(ctl);
        JVNumberAllocator numbers(f.db(), ctl);
        const JVNumbers got = numbers.AllocateJVNumber({2024, 3});
        ctl.close();
        EXPECT_EQ(got.jvid, 50) << c.counter;
        EXPECT_EQ(got.jvNumber, c.number) << c.counter;
        EXPECT_EQ(f.count("SELECT NextJVNumber FROM JVCtl"), c.counterAfter) << c.counter;
        EXPECT_EQ(f.count("SELECT NextJVID FROM JVCtl"), 51) << c.counter;
    }
}

TEST_P(JVNumberAllocatorTest, AnEmptyControlTableGetsItsRowAndARollbackUndoesTheTake) {
    engine::Table ctl(f.db(), "JVCtl");
    openJVControlExclusively(ctl);
    JVNumberAllocator numbers(f.db(), ctl);
    {
        // Nothing commits this transaction, so leaving the block rolls back both takes.
        engine::Transaction tx(f.db(), {"JVCtl"});
        const JVNumbers first = numbers.AllocateJVNumber({2024, 1});
        const JVNumbers second = numbers.AllocateJVNumber({2024, 1});
        EXPECT_EQ(first.jvid, 0);
        EXPECT_EQ(first.jvNumber, 1001);
        EXPECT_EQ(second.jvid, 1);
        EXPECT_EQ(second.jvNumber, 1002);
    }
    // The open table may still hold the row that was undone, so it is read again; the inserted
    // control row must be gone as well.
    ctl.refresh();
    EXPECT_TRUE(ctl.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, JVNumberAllocatorTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::ledger
