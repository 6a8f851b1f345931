// Two workstations on one company: the other one is a forked process with its
// own session, so record locks, table locks, exclusive opens and transactions
// meet exactly as between two running copies of the program.
#include "SampleTables.h"
#include "support/TestDatabase.h"

#include "engine/Database.h"
#include "engine/Table.h"
#include "engine/Transaction.h"

#include <QElapsedTimer>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorlix::engine;
using vorlix::test::BothBackends;

namespace {

// The forked workstation. Both sides talk one character at a time; the child
// answers 'x' when its script throws and ends without running any destructor
// of the parent's objects.
class OtherProcess {
public:
    OtherProcess(vorlix::test::TestDatabase& company, const std::function<void(Database&, OtherProcess&)>& script)
    {
        // Read before the fork, so the child needs only these two copies and opens a session of
        // its own without touching company.
        const SessionSettings settings = company.settings();
        const QString directory = company.directory();
        // The pipes must exist before the fork, so that both processes hold their ends.
        if (pipe(toChild_) != 0 || pipe(toParent_) != 0)
            throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            child_ = true;
            try {
                // Session and database live inside the try block, so they are destroyed, and the
                // child's tables closed, before _exit. A script that simply returns therefore ends
                // its session in the normal way.
                Session session(settings);
                Database db(session);
                db.setDirectory(directory);
                db.open();
                script(db, *this);
            } catch (const std::exception&) {
                send('x');
            }
            _exit(0);
        }
        // The parent gives up the ends that belong to the child. If it kept the write end of
        // toParent_, receive would wait forever after the child had gone instead of seeing the end
        // of the pipe.
        close(toChild_[0]);
        close(toParent_[1]);
    }

    ~OtherProcess()
    {
        // After kill() pid_ is 0 and there is nothing left to stop; signalling process 0 would hit
        // the test's own process group.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(toChild_[1]);
        close(toParent_[0]);
    }

    void send(char c) { (void)!write(child_ ? toParent_[1] : toChild_[1], &c, 1); }

    // The next character from the other side; '\0' when it has gone.
    char receive()
    {
        // Blocks until a character arrives or the other side has closed its end, which is what
        // lets the scripts and tests wait for each other.
        char c = 0;
        return read(child_ ? toChild_[0] : toParent_[0], &c, 1) == 1 ? c : '\0';
    }

    // Waits until the process has really ended, so the caller can test at once what it left
    // behind. Clearing pid_ keeps the destructor from signalling it again.
    void kill()
    {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    // Set only in the forked copy, where it turns send and receive round to the child's ends of
    // the pipes.
    bool child_ = false;
    int toChild_[2] = {-1, -1};
    int toParent_[2] = {-1, -1};
};

// Returns 0 when the edit succeeds, and the record then stays in edit, so the caller still has to
// post it.
int editError(Table& t)
{
    try {
        t.edit();
    } catch (const EngineError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace

class MultiProcess : public BothBackends {
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        db().createTable(vorlix::test::customerDef());
        db().createTable(vorlix::test::actualDef());
        Table customers(db(), "Customer");
        customers.open();
        vorlix::test::appendRows(customers, {{QVariant(), "C1", "First"}});
    }
};

TEST_P(MultiProcess, RecordLockedByAnotherWorkstationUntilItPosts)
{
    OtherProcess a(company(), [](Database& db, OtherProcess& p) {
        Table t(db, "Customer");
        t.open();
        t.edit();
        p.send('e');
        // Holds the record lock until the parent has finished its refused attempt.
        p.receive();
        t.fieldByName("CustomerName").setValue("Changed by A");
        t.post();
        p.send('p');
        // Keeps the session open after the post, so the parent's second edit succeeds because of
        // the post and not because the other session ended.
        p.receive();
    });
    ASSERT_EQ(a.receive(), 'e');
    Table t(db(), "Customer");
    t.open();
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(editError(t), RecordLocked);
    // Fifteen tries have fourteen pauses between them, 14 x 100 = 1400 ms.
    EXPECT_GE(waited.elapsed(), 1400);  // 15 tries 100 ms apart

    a.send('g');
    ASSERT_EQ(a.receive(), 'p');
    t.refresh();
    EXPECT_EQ(editError(t), 0);
    EXPECT_EQ(t.fieldByName("CustomerName").asString(), "Changed by A");
    t.post();
}

TEST_P(MultiProcess, LocksOfAKilledWorkstationAreFreedAtOnce)
{
    OtherProcess a(company(), [](Database& db, OtherProcess& p) {
        Table customers(db, "Customer");
        customers.open();
        customers.edit();
        Table totals(db, "GLActual");
        totals.open();
        totals.lockTable();
        p.send('l');
        p.receive();
    });
    ASSERT_EQ(a.receive(), 'l');
    // The same open table is refused the lock now and must get it after the kill.
    Table totals(db(), "GLActual");
    totals.open();
    EXPECT_THROW(totals.lockTable(), EngineError);

    a.kill();
    Table customers(db(), "Customer");
    customers.open();
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(editError(customers), 0);
    EXPECT_NO_THROW(totals.lockTable());
    // Less than the 1400 ms a full round of retries takes, so neither lock may be waited out.
    EXPECT_LT(waited.elapsed(), 1000);
}

TEST_P(MultiProcess, ExclusiveOpenIsRefusedWhileAnotherWorkstationHasTheTableOpen)
{
    OtherProcess a(company(), [](Database& db, OtherProcess& p) {
        Table t(db, "Customer");
        t.open();
        p.send('o');
        p.receive();
    });
    ASSERT_EQ(a.receive(), 'o');
    Table t(db(), "Customer");
    t.exclusive = true;
    try {
        t.open();
        ADD_FAILURE() << "exclusive open succeeded";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), TableInUse);
    }
    // Any character lets the script return, which closes the table on the way out.
    a.send('q');
    a.receive();  // gone: its session closed the table
    // The same Table object is opened again, still exclusive, after its first attempt failed.
    EXPECT_NO_THROW(t.open());
}

TEST_P(MultiProcess, AWorkstationKilledInsideATransactionLeavesNoneOfItsRows)
{
    OtherProcess a(company(), [](Database& db, OtherProcess& p) {
        Transaction tx(db, {"Customer"});
        Table t(db, "Customer");
        t.open();
        vorlix::test::appendRows(t, {{QVariant(), "C2", "Second"}, {QVariant(), "C3", "Third"}});
        p.send('w');
        p.receive();
        // Never reached: the process is killed while it waits in receive, with both rows written
        // and not committed.
        tx.commit();
    });
    ASSERT_EQ(a.receive(), 'w');
    a.kill();
    Table t(db(), "Customer");
    t.open();
    EXPECT_EQ(vorlix::test::column(t, "CustomerNo"), QStringList{"C1"});
    vorlix::test::appendRows(t, {{QVariant(), "C2", "After"}});  // nothing half-written stands in the way
}

VORLIX_BOTH_BACKENDS(MultiProcess);
