// Locks between connections on one company folder: open-file-description
// locks conflict between two connections of one process as between two
// processes, and the kernel releases them when their process is killed.
#include "sqlite_test_company.h"

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

using namespace vorlix::engine;

class SqliteLocks : public vorlix::test::SqliteCompanyTest {};

namespace {

LockKey record(int table, qint64 row) {
    return {table, LockKind::Record, row};
}
LockKey tableLock(int table) {
    return {table, LockKind::TableLock, 0};
}

}  // namespace

TEST_F(SqliteLocks, LocksConflictBetweenConnectionsByKeyAndMode) {
    auto a = open();
    auto b = open();
    EXPECT_TRUE(a->tryLock(record(1, 5), LockMode::Exclusive));
    EXPECT_FALSE(b->tryLock(record(1, 5), LockMode::Exclusive));
    EXPECT_FALSE(b->tryLock(record(1, 5), LockMode::Shared));
    EXPECT_TRUE(b->tryLock(record(1, 6), LockMode::Exclusive));            // another row
    EXPECT_TRUE(b->tryLock(record(2, 5), LockMode::Exclusive));            // same row number of another table
    EXPECT_TRUE(b->tryLock({1, LockKind::Open, 5}, LockMode::Exclusive));  // another kind

    EXPECT_TRUE(a->tryLock(tableLock(1), LockMode::Shared));
    EXPECT_TRUE(b->tryLock(tableLock(1), LockMode::Shared));
    EXPECT_FALSE(a->tryLock(tableLock(1), LockMode::Exclusive));
    b->unlock(tableLock(1), LockMode::Shared);
    EXPECT_TRUE(a->tryLock(tableLock(1), LockMode::Exclusive));  // upgrade of its own shared hold

    a->unlock(record(1, 5), LockMode::Exclusive);
    EXPECT_TRUE(b->tryLock(record(1, 5), LockMode::Exclusive));

    // Memory tables belong to one process: their negative ids never conflict.
    EXPECT_TRUE(a->tryLock(record(-1, 1), LockMode::Exclusive));
    EXPECT_TRUE(b->tryLock(record(-1, 1), LockMode::Exclusive));
}

TEST_F(SqliteLocks, ReleasingAnExclusiveHoldKeepsTheSharedOnes) {
    auto a = open();
    auto b = open();
    const LockKey open{3, LockKind::Open, 0};
    ASSERT_TRUE(a->tryLock(open, LockMode::Shared));
    ASSERT_TRUE(a->tryLock(open, LockMode::Exclusive));
    a->unlock(open, LockMode::Exclusive);
    EXPECT_FALSE(b->tryLock(open, LockMode::Exclusive));
    EXPECT_TRUE(b->tryLock(open, LockMode::Shared));
    b->unlock(open, LockMode::Shared);
    a->unlock(open, LockMode::Shared);
    a->unlock(open, LockMode::Shared);  // one more release than holds is ignored
    EXPECT_TRUE(b->tryLock(open, LockMode::Exclusive));
}

TEST_F(SqliteLocks, LocksOfAKilledProcessAreReleased) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto c = open();
        const bool locked =
            c->tryLock(record(1, 7), LockMode::Exclusive) && c->tryLock(tableLock(2), LockMode::Exclusive);
        const char answer = locked ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    auto b = open();
    EXPECT_FALSE(b->tryLock(record(1, 7), LockMode::Exclusive));
    EXPECT_FALSE(b->tryLock(tableLock(2), LockMode::Shared));

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(b->tryLock(record(1, 7), LockMode::Exclusive));
    EXPECT_TRUE(b->tryLock(tableLock(2), LockMode::Exclusive));
    close(ready[0]);
    close(ready[1]);
}

// A lock taken inside a transaction after the file is lost goes unchecked; the
// commit is refused and nothing of the transaction is kept.
TEST_F(SqliteLocks, ALockFileLostDuringATransactionRefusesItsCommit) {
    QTemporaryDir company;
    auto a = openSqliteCompany(company.path());
    run(*a, "CREATE TABLE T (x INTEGER)");
    a->begin();
    run(*a, "INSERT INTO T VALUES (1)");
    ASSERT_TRUE(QFile::remove(company.filePath("company.lck")));
    EXPECT_EQ(errorCode([&] {
                  a->tryLock(tableLock(7), LockMode::Exclusive);
                  a->commit(true);
              }),
              LockFileLost);
    a->rollback();
    EXPECT_EQ(column(*a, "SELECT COUNT(*) FROM T"), QVariantList{qint64(0)});
}

TEST_F(SqliteLocks, ALockFileDeletedOrReplacedWhileOpenStopsEveryWrite) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        QTemporaryDir company;
        auto a = openSqliteCompany(company.path());
        run(*a, "CREATE TABLE T (x INTEGER)");
        const QString lockFile = company.filePath("company.lck");
        ASSERT_TRUE(QFile::remove(lockFile));
        if (replaced) {
            QFile fresh(lockFile);
            ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
        }
        // A workstation that opens now locks the new file and sees none of a's locks.
        auto b = openSqliteCompany(company.path());
        EXPECT_TRUE(b->tryLock(tableLock(7), LockMode::Exclusive));

        QString message;
        EXPECT_EQ(errorCode([&] { a->tryLock(tableLock(7), LockMode::Exclusive); }, &message), LockFileLost);
        EXPECT_TRUE(message.contains("deleted or replaced")) << message.toStdString();
        EXPECT_EQ(errorCode([&] { a->begin(); }), LockFileLost);
        EXPECT_EQ(errorCode([&] { run(*a, "INSERT INTO T VALUES (1)"); }), LockFileLost);
        EXPECT_EQ(column(*a, "SELECT COUNT(*) FROM T"), QVariantList{qint64(0)}) << "reading goes on";
        run(*b, "INSERT INTO T VALUES (2)");
        EXPECT_EQ(column(*b, "SELECT COUNT(*) FROM T"), QVariantList{qint64(1)});
    }
}
