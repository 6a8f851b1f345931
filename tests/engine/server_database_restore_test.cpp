// The test run lends each server database to one case after another, restored
// in between: what a case changed must be put back, or the database refused.
#include "support/ServerAdmin.h"
#include "support/ServerDatabaseState.h"

#include <gtest/gtest.h>
#include <unistd.h>

using vorlix::test::restoreServerDatabase;
using vorlix::test::runOnServer;
using vorlix::test::ServerDatabaseState;
using vorlix::test::ServerSession;

namespace {

QString copyOf(const QString& templateName, const char* what) {
    const QString name = QString("vorlix_restore_%1_%2").arg(getpid()).arg(what);
    runOnServer(QString("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(name, templateName));
    return name;
}

// The mark too: one kept stale would send every later restore to the full digest.
bool sameState(const ServerDatabaseState& a, const ServerDatabaseState& b) {
    return a.objects == b.objects && a.catalogMark == b.catalogMark && a.tableRows == b.tableRows &&
           a.sequences == b.sequences;
}

TEST(ServerDatabaseRestore, PutsBackRowsAndSequencesAndRefusesAnythingElse) {
    const QString templateName = QString("vorlix_restore_%1_template").arg(getpid());
    runOnServer("CREATE DATABASE " + templateName);
    {
        ServerSession setup(templateName);
        setup.run(
            "CREATE TABLE kept (id int PRIMARY KEY, name text); INSERT INTO kept VALUES (1, 'one');"
            "CREATE TABLE empty (id serial PRIMARY KEY, name text)");
    }
    const struct {
        const char* name;
        const char* change;
        bool restored;
    } cases[] = {
        {"nothing", "SET application_name = 'idle'", true},
        {"filled", "INSERT INTO empty (name) VALUES ('a'), ('b')", true},
        {"filled_and_emptied", "INSERT INTO empty (name) VALUES ('a'); DELETE FROM empty", true},
        {"temporary", "CREATE TEMP TABLE scratch (id int); INSERT INTO scratch VALUES (1)", true},
        {"table_made_and_undone", "BEGIN; CREATE TABLE more (id int); ROLLBACK", true},
        {"row_added", "INSERT INTO kept VALUES (2, 'two')", false},
        {"row_changed", "UPDATE kept SET name = 'uno'", false},
        {"row_deleted", "DELETE FROM kept", false},
        {"table_made", "CREATE TABLE more (id int)", false},
        {"column_added", "ALTER TABLE empty ADD COLUMN note text", false},
        {"index_made", "CREATE INDEX empty_name ON empty (name)", false},
    };
    for (const auto& c : cases) {
        const QString name = copyOf(templateName, c.name);
        ServerDatabaseState copied = [&] {
            ServerSession session(name);
            return ServerDatabaseState::read(session);
        }();
        // Connected before the case and kept through it, as the pool keeps it.
        ServerSession restorer(name);
        {
            ServerSession work(name);
            work.run(c.change);
        }
        // The case's session has just closed: the restore waits for it to end.
        EXPECT_EQ(restoreServerDatabase(restorer, copied), c.restored) << c.name;
        if (c.restored) {
            {
                ServerSession session(name);
                EXPECT_TRUE(sameState(ServerDatabaseState::read(session), copied)) << c.name;
                EXPECT_EQ(session.rows("SELECT nextval('empty_id_seq')").at(0).at(0), "1") << c.name;
            }
            // Lent again, its sequence read: restored again by the same session.
            EXPECT_TRUE(restoreServerDatabase(restorer, copied)) << c.name;
            // Another session still connected: refused.
            ServerSession other(name);
            EXPECT_FALSE(restoreServerDatabase(restorer, copied)) << c.name;
        }
        vorlix::test::dropServerDatabase(name);
    }
    vorlix::test::dropServerDatabase(templateName);
}

}  // namespace
