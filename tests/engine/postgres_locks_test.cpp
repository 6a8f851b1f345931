// Advisory locks between two sessions on one server database: conflicts are
// refused at once, and a session's locks go when it closes. The only session
// of the program releases without waiting for the answer.
#include "engine/postgres/PostgresConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

namespace vorlix::engine {
namespace {

// The server ends a closed session's backend (and its locks) a moment after
// the client has gone, as callers' lock retries allow for.
bool locksWithinASecond(Connection& conn, const LockKey& key)
{
    QElapsedTimer timer;
    timer.start();
    while (!conn.tryLock(key, LockMode::Exclusive)) {
        if (timer.elapsed() > 1000)
            return false;
        QThread::msleep(10);
    }
    return true;
}

TEST(PostgresLocks, ConflictsAreRefusedAndReleasedWithTheSession)
{
    test::TestDatabase company(Backend::PostgreSQL);
    auto first = openPostgresCompany(company.directory(), company.settings());
    auto second = openPostgresCompany(company.directory(), company.settings());
    const LockKey record{7, LockKind::Record, 42};
    const LockKey otherRecord{7, LockKind::Record, 43};
    const LockKey table{7, LockKind::TableLock, 0};

    ASSERT_TRUE(first->tryLock(record, LockMode::Exclusive));
    EXPECT_FALSE(second->tryLock(record, LockMode::Exclusive));
    EXPECT_FALSE(second->tryLock(record, LockMode::Shared));
    EXPECT_TRUE(second->tryLock(otherRecord, LockMode::Exclusive));

    // Shared holds coexist and keep an exclusive one out.
    ASSERT_TRUE(first->tryLock(table, LockMode::Shared));
    ASSERT_TRUE(second->tryLock(table, LockMode::Shared));
    first->unlock(table, LockMode::Shared);
    EXPECT_FALSE(first->tryLock(table, LockMode::Exclusive));
    second->unlock(table, LockMode::Shared);
    EXPECT_TRUE(first->tryLock(table, LockMode::Exclusive));

    first.reset();
    EXPECT_TRUE(locksWithinASecond(*second, record));
    EXPECT_TRUE(second->tryLock(table, LockMode::Exclusive));

    // Memory tables are private to a session: their locks always succeed.
    const LockKey memory{-1, LockKind::Record, 1};
    EXPECT_TRUE(second->tryLock(memory, LockMode::Exclusive));
    auto third = openPostgresCompany(company.directory(), company.settings());
    EXPECT_TRUE(third->tryLock(memory, LockMode::Exclusive));
}

// Each way of talking to the server after a release whose answer is unread:
// the answer is read on the way and the statement behaves as ever.
TEST(PostgresLocks, TheOnlySessionReadsAReleaseWithItsNextStatement) {
    test::TestDatabase company(Backend::PostgreSQL);
    auto session = openPostgresCompany(company.directory(), company.settings());
    const LockKey table{7, LockKind::TableLock, 0};
    const auto released = [&] {
        ASSERT_TRUE(session->tryLock(table, LockMode::Shared));
        session->unlock(table, LockMode::Shared);
    };

    released();
    session->exec("CREATE TABLE probe (n integer); INSERT INTO probe VALUES (1)");  // several statements
    released();
    session->exec("INSERT INTO probe VALUES (2)");
    released();
    EXPECT_THROW(session->prepare("SELECT * FROM missing").step(), EngineError);
    released();
    session->begin();
    session->exec("INSERT INTO probe VALUES (3)");
    session->commit(false);
    EXPECT_FALSE(session->inTransaction());
    released();
    Statement& count = session->prepare("SELECT count(*) FROM probe");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.column(0).toLongLong(), 3);
    count.reset();

    released();
    auto other = openPostgresCompany(company.directory(), company.settings());
    EXPECT_TRUE(locksWithinASecond(*other, table));
}

}  // namespace
}  // namespace vorlix::engine
