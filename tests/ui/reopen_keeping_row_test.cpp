// Refresh of the history windows: the rows read again keep the user on their
// row, and a row gone meanwhile leaves the first one current.
#include "ui/controls/ReopenKeepingRow.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "support/TestDatabase.h"
#include "ui/controls/DataSource.h"

#include <gtest/gtest.h>
#include <memory>

namespace vorlix::ui {
namespace {

// Runs against a table holding N from 0 to 9, read in order of N, so a row's zero-based record
// number equals its value until a test changes the table.
class ReopenKeepingRow : public test::BothBackends {
  protected:
    void SetUp() override {
        BothBackends::SetUp();
        run("CREATE TABLE Numbers (N INTEGER)");
        for (int n = 0; n < 10; ++n)
            run(QString("INSERT INTO Numbers (N) VALUES (%1)").arg(n));
        query = std::make_unique<engine::Query>(db());
        query->sql << "SELECT N FROM Numbers ORDER BY N";
        query->open();
        source.setDataset(query.get());
    }
    // Undoes SetUp in reverse: the source lets go of the query before it is destroyed, and the
    // query goes before the base class tears down the database it was built on.
    void TearDown() override {
        source.setDataset(nullptr);
        query.reset();
        BothBackends::TearDown();
    }
    // Uses a query of its own, so the open one keeps its rows and position while the table changes
    // beneath it.
    void run(const QString& sql) {
        engine::Query q(db());
        q.sql << sql;
        q.execSql();
    }

    std::unique_ptr<engine::Query> query;
    DataSource source;
};

TEST_P(ReopenKeepingRow, TheCurrentRowStaysCurrentAndNewRowsShow) {
    query->setRecNo(7);
    run("INSERT INTO Numbers (N) VALUES (10)");
    reopenKeepingRow(*query, source);
    ASSERT_TRUE(query->active());
    EXPECT_EQ(query->fieldByName("N").asInteger(), 7);
    // Row 10 was inserted after the query was opened, so finding it last proves the rows were read
    // again.
    query->last();
    EXPECT_EQ(query->fieldByName("N").asInteger(), 10);
}

TEST_P(ReopenKeepingRow, ARowGoneMeanwhileLeavesTheFirstCurrent) {
    query->setRecNo(8);
    // Leaves N from 0 to 4, so neither the value 8 nor record number 8 exists after the refresh.
    run("DELETE FROM Numbers WHERE N >= 5");
    reopenKeepingRow(*query, source);
    ASSERT_TRUE(query->active());
    EXPECT_EQ(query->recNo(), 0);
    EXPECT_EQ(query->fieldByName("N").asInteger(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ReopenKeepingRow,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace vorlix::ui
