// Deleting a statement takes every line, range and link with it, and a
// failure half-way (a line held by another workstation) leaves all of them.
#include "engine/Query.h"
#include "ledger_reports/wizard/StatementDelete.h"
#include "statement_fixture.h"
#include "support/TestDatabase.h"

namespace vorlix::ledger_reports::test {

namespace {

// Deletes one of two stored statements and counts what is left of each in the four statement
// tables. SetUp gives statements 3 and 4 the same line numbers, ranges and links, so a delete that
// ignored the statement id would show in the counts of the other. The failure test locks one line
// through a second connection and expects the delete to throw and change nothing.
class StatementDeleteTest : public StatementTest, public ::testing::WithParamInterface<engine::Backend> {
  protected:
    StatementDeleteTest() : StatementTest(GetParam()) {}

    void SetUp() override {
        for (int stmt : {3, 4}) {
            append("FStmt", {stmt, QString("Statement %1").arg(stmt), "Balance: Simple"});
            line(1, 1, "Cash", "Detail", stmt);
            line(2, 2, "Total", "Total", stmt);
            range(1, "1000", "1999", {}, stmt);
            link(1, 2, stmt);
        }
    }

    // Gives the row counts in the order header, lines, ranges, links; a statement as SetUp wrote
    // it reads "1 2 1 1".
    QString counts(int stmt) {
        QStringList parts;
        for (const char* table : {"FStmt", "FStmtLin", "FStmtLAc", "FStmtLTo"}) {
            engine::Query q(db());
            q.sql = {QString("SELECT COUNT(*) FROM %1 WHERE StmtID = :id").arg(table)};
            q.setParam("id", stmt);
            q.open();
            parts << QString::number(q.field(0).asInteger());
        }
        return parts.join(' ');
    }
};

TEST_P(StatementDeleteTest, RemovesEverythingOfThatStatementOnly) {
    deleteStatement(db(), 3);
    EXPECT_EQ(counts(3), "0 0 0 0");
    EXPECT_EQ(counts(4), "1 2 1 1");
}

TEST_P(StatementDeleteTest, FailureHalfWayLeavesItWhole) {
    engine::Table held(company().server().openAnother(), "FStmtLin");
    held.open();
    ASSERT_TRUE(held.findKey({3, 2}));
    // Editing holds the record of statement 3, Seq 2 for the other connection, which is what makes
    // the delete fail.
    held.edit();
    EXPECT_THROW(deleteStatement(db(), 3), engine::EngineError);
    // Lets go of the line unchanged, so the counts below show only what the failed delete left.
    held.cancel();
    EXPECT_EQ(counts(3), "1 2 1 1");
}

VORLIX_BOTH_BACKENDS(StatementDeleteTest);

}  // namespace

}  // namespace vorlix::ledger_reports::test
