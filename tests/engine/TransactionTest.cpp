// Transactions on both backends: an error half-way leaves none of the rows.
#include "SampleTables.h"
#include "support/TestDatabase.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

#include <functional>
#include <optional>

namespace vorlix::test {
namespace {

using engine::Query;
using engine::Table;
using engine::Transaction;

class Transactions : public BothBackends {
  protected:
    void SetUp() override {
        BothBackends::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* name : {"JV", "JVDet", "JVCtl"}) {
            engine::TableDef d;
            d.name = name;
            d.add("ID", engine::FieldType::Integer, true).str("Text", 20);
            db().createTable(d);
        }
    }
    qint64 rows(const QString& table) {
        Table t(db(), table);
        t.open();
        return t.recordCount();
    }
};

TEST_P(Transactions, ErrorHalfWayLeavesNoneOfTheRows) {
    Table jv(db(), "JV"), det(db(), "JVDet"), ctl(db(), "JVCtl");
    jv.open();
    det.open();
    ctl.open();
    const auto writeAll = [&] {
        Transaction tx(db(), {"JV", "JVDet", "JVCtl"});
        jv.appendRecord({1, "header"});
        det.appendRecord({1, "line"});
        ctl.appendRecord({QVariant(), "no id"});  // required field: throws
        tx.commit();
    };
    EXPECT_THROW(writeAll(), engine::EngineError);
    EXPECT_FALSE(db().inTransaction());
    ctl.cancel();
    for (const char* name : {"JV", "JVDet", "JVCtl"})
        EXPECT_EQ(rows(name), 0) << name;

    {
        Transaction tx(db(), {"JV", "JVDet"});
        jv.appendRecord({2, "header"});
        det.appendRecord({2, "line"});
        tx.commit();
    }
    EXPECT_EQ(rows("JV"), 1);
    EXPECT_EQ(rows("JVDet"), 1);
}

TEST_P(Transactions, NestedStartIsRefused) {
    Transaction tx(db());
    EXPECT_THROW(Transaction{db()}, engine::EngineError);
    tx.rollback();
    EXPECT_FALSE(db().inTransaction());
}

// The server refuses every statement after an error until the rollback; a cursor
// closed then must neither throw from its destructor nor keep its table open.
TEST_P(Transactions, CursorClosedAfterAFailedStatementReleasesItsTableAtRollback) {
    {
        Transaction tx(db(), {"JV"});
        Table jv(db(), "JV");
        jv.open();
        jv.appendRecord({1, "one"});
        Query bad(db());
        bad.setSql("SELECT NoSuchColumn FROM JV");
        EXPECT_THROW(bad.open(), engine::EngineError);
    }  // jv closes here, then tx rolls back
    Table exclusive(company().openAnother(), "JV");
    exclusive.exclusive = true;
    EXPECT_NO_THROW(exclusive.open());
    EXPECT_EQ(exclusive.recordCount(), 0);
}

// Statements sent with the next one (at once on SQLite): an error reaches the
// caller from the call that sends it, and a transaction stays all or nothing.
TEST_P(Transactions, StatementsSentWithTheNextOneKeepTheTransactionAllOrNothing) {
    engine::TableDef keyed;
    keyed.name = "Keyed";
    keyed.add("ID", engine::FieldType::Integer, true).str("Text", 20).primary({"ID"});
    db().createTable(keyed);
    Table jv(db(), "Keyed");
    jv.open();
    Query q(db());
    const auto queue = [&](const QString& sql) {
        q.setSql(sql);
        q.execSqlWithNext();
    };
    const auto codeOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const engine::EngineError& e) {
            return e.code();
        }
        return 0;
    };

    // A failing one before a row appended and the commit, or as the last before the commit.
    EXPECT_EQ(codeOf([&] {
                  Transaction tx(db(), {"Keyed"});
                  queue("INSERT INTO Keyed (ID, Text) VALUES (1, 'one')");
                  queue("INSERT INTO Keyed (ID, Text) VALUES (1, 'again')");
                  jv.appendRecord({2, "two"});
                  tx.commit();
              }),
              engine::KeyViolation);
    jv.cancel();
    EXPECT_EQ(codeOf([&] {
                  Transaction tx(db(), {"Keyed"});
                  jv.appendRecord({3, "three"});
                  queue("INSERT INTO Keyed (ID, Text) VALUES (3, 'again')");
                  tx.commit();
              }),
              engine::KeyViolation);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(rows("Keyed"), 0);

    {  // rolled back before anything was sent
        Transaction tx(db(), {"Keyed"});
        EXPECT_TRUE(db().inTransaction());
        queue("INSERT INTO Keyed (ID, Text) VALUES (4, 'four')");
        tx.rollback();
    }
    EXPECT_EQ(rows("Keyed"), 0);
    {  // nothing in it
        Transaction tx(db());
        EXPECT_TRUE(db().inTransaction());
        tx.commit();
        EXPECT_FALSE(db().inTransaction());
    }
    {  // delete and insert queued, kept by the commit
        Transaction tx(db(), {"Keyed"});
        queue("INSERT INTO Keyed (ID, Text) VALUES (5, 'five')");
        queue("DELETE FROM Keyed WHERE ID = 5");
        queue("INSERT INTO Keyed (ID, Text) VALUES (5, 'five again')");
        jv.appendRecord({6, "six"});
        tx.commit();
    }
    EXPECT_EQ(rows("Keyed"), 2);

    // Outside a transaction the error stops only the failing statement.
    EXPECT_EQ(codeOf([&] {
                  queue("INSERT INTO Keyed (ID, Text) VALUES (5, 'twice')");
                  rows("Keyed");
              }),
              engine::KeyViolation);
    EXPECT_FALSE(db().inTransaction());
    jv.refresh();
    EXPECT_EQ(rows("Keyed"), 2);
    EXPECT_TRUE(jv.locate({"ID"}, {5}, 0));
    EXPECT_EQ(jv.fieldByName("Text").asString(), "five again");
}

// Memory rows whose inserts still wait when a transaction starts go before it
// and stay when it is rolled back; an error of theirs does not go with the
// commit of a transaction that sent nothing yet, which fails and keeps nothing.
TEST_P(Transactions, InsertsWaitingBeforeATransactionStayOutsideIt) {
    engine::TableDef def;
    def.name = "\\Memory\\Lines";
    def.add("Seq", engine::FieldType::Integer).str("Text", 10).primary({"Seq"});
    db().createTable(def);
    Table lines(db(), "\\Memory\\Lines");
    lines.insertsWithNext = true;
    lines.open();
    Query q(db());
    const auto queueJV = [&](int id) {
        q.setSql("INSERT INTO JV (ID, Text) VALUES (:ID, 'jv')");
        q.setParam("ID", id);
        q.execSqlWithNext();
    };

    lines.appendRecord({1, "a"});
    {
        Transaction tx(db(), {"JV"});
        queueJV(1);
        EXPECT_EQ(rows("JV"), 1);
        tx.rollback();
    }
    EXPECT_EQ(rows("JV"), 0);
    lines.refresh();
    EXPECT_EQ(column(lines, "Text"), QStringList({"a"}));

    EXPECT_EQ(codeOf([&] {
                  lines.appendRecord({1, "twice"});
                  Transaction tx(db(), {"JV"});
                  queueJV(2);
                  tx.commit();
              }),
              engine::KeyViolation);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(rows("JV"), 0);
    if (lines.state() != engine::DatasetState::Browse)
        lines.cancel();
    lines.refresh();
    EXPECT_EQ(column(lines, "Text"), QStringList({"a"}));
}

// A table closed with a failing statement still to send lets its table go,
// inside a transaction (at the rollback) and outside one.
TEST_P(Transactions, ATableClosedWithAFailingStatementStillToSendIsReleased) {
    engine::TableDef keyed;
    keyed.name = "Keyed";
    keyed.add("ID", engine::FieldType::Integer, true).primary({"ID"});
    db().createTable(keyed);
    {
        Table k(db(), "Keyed");
        k.open();
        k.appendRecord({1});
    }
    for (const bool inTransaction : {true, false}) {
        SCOPED_TRACE(inTransaction);
        std::optional<Transaction> tx;
        if (inTransaction)
            tx.emplace(db());
        Table jv(db(), "JV");
        jv.open();
        Query q(db());
        q.setSql("INSERT INTO Keyed (ID) VALUES (1)");
        EXPECT_THROW(
            {
                q.execSqlWithNext();
                jv.close();
            },
            engine::EngineError);
        jv.close();
        tx.reset();
        EXPECT_FALSE(db().inTransaction());
        Table exclusive(company().openAnother(), "JV");
        exclusive.exclusive = true;
        EXPECT_NO_THROW(exclusive.open());
    }
}

VORLIX_BOTH_BACKENDS(Transactions);

}  // namespace
}  // namespace vorlix::test
