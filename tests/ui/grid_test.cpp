#include "CountingDataset.h"
#include "PrintQString.h"
#include "ui/DBGrid.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace ui = vorlix::ui;
using namespace vorlix::engine;

namespace {

TEST(DBGrid, AMillionRowsOpenAndScrollToTheEndFetchingOnlyPages) {
    Session session;
    Database db(session);
    vorlix::test::CountingDataset rows(db, 1'000'000);
    rows.open();
    ui::DataSource source;
    source.setDataset(&rows);
    ui::DBGrid grid;
    grid.resize(400, 300);
    grid.setDataSource(&source);
    grid.show();
    QApplication::processEvents();
    grid.grab();

    EXPECT_EQ(grid.model()->rowCount(), 1'000'000);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "Row 0");

    grid.scrollToBottom();
    grid.grab();
    EXPECT_EQ(grid.model()->index(999'999, 1).data().toString(), "Row 999999");

    grid.setCurrentIndex(grid.model()->index(999'998, 0));
    EXPECT_EQ(rows.recNo(), 999'998);
    rows.first();
    EXPECT_EQ(grid.currentIndex().row(), 0);

    EXPECT_GT(rows.rowsFetched, 0);
    EXPECT_LT(rows.rowsFetched, 2'000);
    source.setDataset(nullptr);
}

// A query is not counted through before its rows show: the grid announces
// them in growing batches, and moving the query far down announces enough.
TEST(DBGrid, AQueryShowsItsFirstRowsWithoutCountingThemAll) {
    vorlix::test::TestDatabase company{Backend::SQLite};
    Database& db = company.db();
    Query make(db);
    make.sql << "CREATE TABLE Numbers (N INTEGER)";
    make.execSql();
    {
        Transaction tx(db);
        Query insert(db);
        insert.sql << "INSERT INTO Numbers (N) VALUES (:n)";
        for (int n = 0; n < 2500; ++n) {
            insert.setParam("n", n);
            insert.execSql();
        }
        tx.commit();
    }
    Query numbers(db);
    numbers.sql << "SELECT N FROM Numbers ORDER BY N";
    numbers.open();
    ui::DataSource source;
    source.setDataset(&numbers);
    ui::DBGrid grid;
    grid.setDataSource(&source);

    EXPECT_EQ(grid.model()->rowCount(), 50);
    EXPECT_TRUE(grid.model()->canFetchMore({}));
    grid.model()->fetchMore({});
    EXPECT_EQ(grid.model()->rowCount(), 200);
    numbers.setRecNo(2400);
    EXPECT_EQ(grid.model()->rowCount(), 2500);
    EXPECT_EQ(grid.currentIndex().row(), 2400);
    EXPECT_FALSE(grid.model()->canFetchMore({}));
    source.setDataset(nullptr);
}

}  // namespace
