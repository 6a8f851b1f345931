// Transactions on both backends: an error half-way leaves none of the rows.
#include "SampleTables.h"
#include "support/TestDatabase.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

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

VORLIX_BOTH_BACKENDS(Transactions);

}  // namespace
}  // namespace vorlix::test
