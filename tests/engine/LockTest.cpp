// Locks between cursors and sessions on both backends: exclusive open, record
// locks taken by Edit, table locks, and memory tables held open.
#include "SampleTables.h"
#include "support/TestDatabase.h"

#include "engine/EngineError.h"

#include <QElapsedTimer>

namespace vorlix::test {
namespace {

using engine::EngineError;
using engine::Table;

// Sets cursors against each other over one small Customer table, some within one database and some
// from a second session, and checks which error code the loser gets. Most cases follow one path: a
// first cursor takes a lock or holds the table open, a second is refused, the first lets go, and
// the second then succeeds. The order of these steps is what the cases test.
class Locks : public BothBackends {
  protected:
    void SetUp() override {
        BothBackends::SetUp();
        // A fatal failure in the base setup returns only from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure())
            return;
        db().createTable(customerDef());
        Table t(db(), "Customer");
        t.open();
        // Two rows, so that one can be locked while the other stays free.
        appendRows(t, {{QVariant(), "A1"}, {QVariant(), "B2"}});
    }
};

TEST_P(Locks, ExclusiveOpenIsRefusedWhileAnotherCursorHasTheTableOpen) {
    for (engine::Database* owner : {&db(), &company().openAnother()}) {
        // Held by pointer so that the cursor can be destroyed, and the table released, in the
        // middle of the pass.
        auto shared = std::make_unique<Table>(*owner, "Customer");
        shared->open();
        // Other case and an extension still mean the same table, and the error names it as
        // Customer.
        Table exclusive(db(), "customer.dat");
        exclusive.exclusive = true;
        try {
            exclusive.open();
            FAIL() << "exclusive open must be refused";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.code(), engine::TableInUse);
            EXPECT_EQ(e.message(), "Table Customer is in use");
        }
        shared.reset();
        EXPECT_NO_THROW(exclusive.open());
        // ... and while it is held, nobody else opens it.
        Table late(*owner, "Customer");
        EXPECT_EQ(codeOf([&] { late.open(); }), engine::TableInUse);
    }
}

TEST_P(Locks, RecordLockedByEditIsRefusedToAnotherSessionAfterItsRetries) {
    Table mine(db(), "Customer");
    mine.open();
    mine.edit();
    Table theirs(company().openAnother(), "Customer");
    theirs.open();
    QElapsedTimer timer;
    timer.start();
    // The refusal comes only after waiting for the lock, hence the lower time bound; the upper one
    // shows that the wait ends.
    EXPECT_EQ(codeOf([&] { theirs.edit(); }), engine::RecordLocked);
    EXPECT_GE(timer.elapsed(), 1400);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(codeOf([&] { theirs.deleteRecord(); }), engine::RecordLocked);
    theirs.next();
    EXPECT_NO_THROW(theirs.edit());  // another row is free
    theirs.cancel();
    // Back to the contested row before it is released, so the last edit tests that lock and not
    // the free row.
    theirs.first();
    mine.cancel();
    EXPECT_NO_THROW(theirs.edit());
}

TEST_P(Locks, CursorsOfOneDatabaseConflictLikeSessions) {
    // Both cursors belong to this session, so the setting covers each refused attempt below.
    db().session().settings().lockRetryCount = 2;
    Table a(db(), "Customer"), b(db(), "Customer");
    a.open();
    b.open();
    a.edit();
    EXPECT_EQ(codeOf([&] { b.edit(); }), engine::RecordLocked);
    // One edited record is enough to refuse a lock on the whole table; posting it clears the way.
    EXPECT_EQ(codeOf([&] { b.lockTable(); }), engine::TableLockRefused);
    a.post();
    b.lockTable();
    EXPECT_EQ(codeOf([&] { a.edit(); }), engine::RecordLocked);  // the table lock keeps editors out
    b.unlockTable();
    EXPECT_NO_THROW(a.edit());
}

TEST_P(Locks, TableLockIsRefusedToAnotherSessionAndNamesTheTable) {
    Table mine(db(), "Customer");
    mine.open();
    mine.lockTable();
    Table theirs(company().openAnother(), "Customer");
    theirs.open();
    try {
        theirs.lockTable();
        FAIL() << "a second table lock must be refused";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), engine::TableLockRefused);
        EXPECT_TRUE(e.message().contains("Customer"));
    }
    mine.close();  // closing releases the lock
    EXPECT_NO_THROW(theirs.lockTable());
}

TEST_P(Locks, MemoryTableHeldOpenCannotBeDropped) {
    engine::TableDef def = customerDef();
    def.name = "\\Memory\\Work";
    db().createTable(def);
    auto t = std::make_unique<Table>(db(), "\\Memory\\Work");
    t->open();
    t->appendRecord({QVariant(), "M1"});
    EXPECT_EQ(t->recordCount(), 1);
    EXPECT_EQ(codeOf([&] { db().dropTable("\\Memory\\Work"); }), engine::TableInUse);
    t.reset();
    // Names of memory tables ignore case too: the lower-case drop removes the table created as
    // Work.
    db().dropTable("\\memory\\work");
    EXPECT_FALSE(db().tableExists("\\Memory\\Work"));
}

VORLIX_BOTH_BACKENDS(Locks);

}  // namespace
}  // namespace vorlix::test
