#include "CountingDataset.h"
#include "PrintQString.h"
#include "ui/controls/DBGrid.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/TableDef.h"
#include "engine/Transaction.h"
#include "support/TestDatabase.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>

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

// A table of the numbers 0 to count - 1.
void fillNumbers(Database& db, int count) {
    Query make(db);
    make.sql << "CREATE TABLE Numbers (N INTEGER)";
    make.execSql();
    Transaction tx(db);
    Query insert(db);
    insert.sql << "INSERT INTO Numbers (N) VALUES (:n)";
    for (int n = 0; n < count; ++n) {
        insert.setParam("n", n);
        insert.execSql();
    }
    tx.commit();
}

// A query is not counted through before its rows show: the grid announces
// them in growing batches, and moving the query far down announces enough.
TEST(DBGrid, AQueryShowsItsFirstRowsWithoutCountingThemAll) {
    vorlix::test::TestDatabase company{Backend::SQLite};
    Database& db = company.db();
    fillNumbers(db, 2500);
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

// A shown grid announces the rows it shows and one more (so that the view does
// not fetch more on its own), its dataset reads just those on opening again,
// and scrolling down announces and reads the rest.
TEST(DBGrid, AShownGridReadsWhatItShowsAndTheRestAsItScrolls) {
    vorlix::test::TestDatabase company{Backend::SQLite};
    Database& db = company.db();
    TableDef def;
    def.name = "Numbers";
    def.add("N", FieldType::Integer).primary({"N"});
    db.createTable(def);
    Table numbers(db, "Numbers");
    numbers.open();
    {
        Transaction tx(db);
        for (int n = 0; n < 2500; ++n)
            numbers.appendRecord({n});
        tx.commit();
    }
    ui::DataSource source;
    source.setDataset(&numbers);
    ui::DBGrid grid;
    grid.resize(300, 200);
    grid.setColumns({{"N", {}, 60}});  // the titles stay while the table is closed
    grid.setDataSource(&source);
    grid.show();
    QApplication::processEvents();
    const auto rowsShown = [&] {
        const int rowHeight = grid.verticalHeader()->defaultSectionSize();
        return (grid.viewport()->height() + rowHeight - 1) / rowHeight;
    };
    const int shown = rowsShown();

    numbers.close();
    numbers.open();
    QApplication::processEvents();
    EXPECT_EQ(grid.model()->rowCount(), shown + 1);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(grid.model()->index(shown, 0).data().toString(), QString::number(shown));
    grid.setFocus();
    for (int page = 0; page < 3; ++page) {
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&grid, &pageDown);
    }
    EXPECT_GT(numbers.fieldByName("N").asInteger(), 2 * shown);  // past the rows announced at first
    grid.scrollToBottom();
    QApplication::processEvents();
    EXPECT_GT(grid.model()->rowCount(), shown + 1);
    const int last = grid.model()->rowCount() - 1;
    EXPECT_EQ(grid.model()->index(last, 0).data().toString(), QString::number(last));

    // Closed, the grid is laid out empty as it next paints; open again, it
    // shows the first page from the top.
    numbers.close();
    QApplication::processEvents();
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 0);
    numbers.open();
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.currentIndex().row(), 0);

    numbers.setFilter("N < 3");  // fewer rows than the grid shows
    numbers.setFiltered(true);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_FALSE(grid.model()->canFetchMore({}));
    source.setDataset(nullptr);

    Session session;
    Database memory(session);
    vorlix::test::CountingDataset rows(memory, 1'000'000);
    grid.setColumns({{"RowNo", {}, 60}, {"Name", {}, 100}});
    source.setDataset(&rows);
    QApplication::processEvents();
    rows.open();
    EXPECT_EQ(rows.rowsFetched, rowsShown() + 1);
    source.setDataset(nullptr);
}

// The grid keeps where each column's field is: a query opened again with its
// fields in another order still shows every column's own field.
TEST(DBGrid, ColumnsFollowTheirFieldsWhenTheQueryOpensOnAnotherLayout) {
    vorlix::test::TestDatabase company{Backend::SQLite};
    Database& db = company.db();
    fillNumbers(db, 3);
    Query numbers(db);
    numbers.sql << "SELECT N, N * 10 AS Tens FROM Numbers ORDER BY N";
    numbers.open();
    ui::DataSource source;
    source.setDataset(&numbers);
    ui::DBGrid grid;
    grid.setDataSource(&source);
    grid.setColumns({{"Tens", "Tens", 40}, {"N", "N", 40}});
    EXPECT_EQ(grid.model()->index(1, 0).data().toString(), "10");

    numbers.disableControls();
    numbers.close();
    numbers.sql[0] = "SELECT N * 10 AS Tens, N FROM Numbers ORDER BY N";
    numbers.open();
    numbers.enableControls();
    EXPECT_EQ(grid.model()->index(2, 0).data().toString(), "20");
    EXPECT_EQ(grid.model()->index(2, 1).data().toString(), "2");
    source.setDataset(nullptr);
}

// Ctrl+End reaches the last row even when the grid has announced only its
// first ones; End alone stays on the row.
TEST(DBGrid, CtrlEndGoesToTheLastRowNotYetAnnounced) {
    vorlix::test::TestDatabase company{Backend::SQLite};
    fillNumbers(company.db(), 2500);
    Query numbers(company.db());
    numbers.sql << "SELECT N FROM Numbers ORDER BY N";
    numbers.open();
    ui::DataSource source;
    source.setDataset(&numbers);
    ui::DBGrid grid;
    grid.setDataSource(&source);
    grid.show();
    grid.setFocus();
    ASSERT_EQ(grid.model()->rowCount(), 50);

    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(&grid, &end);
    EXPECT_EQ(numbers.recNo(), 0);
    QKeyEvent ctrlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(&grid, &ctrlEnd);
    EXPECT_EQ(grid.currentIndex().row(), 2499);
    EXPECT_EQ(numbers.fieldByName("N").asInteger(), 2499);
    source.setDataset(nullptr);
}

// A row found by key shows among its neighbours without the grid learning its
// position: the rows are counted from it, Up and Down walk past the rows read
// first both ways, a click moves the table, and Ctrl+Home / Ctrl+End reach the ends.
TEST(DBGrid, ARowFoundByKeyShowsAmongItsNeighboursAndTheGridWalksBothWays) {
    vorlix::test::TestDatabase company{Backend::SQLite};
    TableDef def;
    def.name = "Keyed";
    def.add("N", FieldType::Integer).primary({"N"});
    company.db().createTable(def);
    Table keyed(company.db(), "Keyed");
    keyed.open();
    {
        Transaction tx(company.db());
        for (int n = 0; n < 3000; ++n)
            keyed.appendRecord({n});
        tx.commit();
    }
    keyed.first();
    ui::DataSource source;
    source.setDataset(&keyed);
    ui::DBGrid grid;
    grid.resize(300, 400);
    grid.setDataSource(&source);
    grid.show();
    grid.setFocus();
    const auto shown = [&](int offset) {
        return grid.model()->index(grid.currentIndex().row() + offset, 0).data().toString();
    };
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&grid, &event);
    };

    ASSERT_TRUE(keyed.findKey({2000}));
    EXPECT_LT(grid.model()->rowCount(), 1000);  // counted from the row found, not from the first
    EXPECT_EQ(shown(0), "2000");
    EXPECT_EQ(shown(-1), "1999");
    EXPECT_EQ(shown(1), "2001");

    for (int i = 0; i < 120; ++i)
        press(Qt::Key_Up);
    EXPECT_EQ(keyed.fieldByName("N").asInteger(), 1880);
    EXPECT_EQ(shown(0), "1880");
    EXPECT_EQ(shown(-1), "1879");
    for (int i = 0; i < 300; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(shown(0), "2180");
    EXPECT_EQ(shown(1), "2181");

    grid.setCurrentIndex(grid.model()->index(grid.currentIndex().row() - 5, 0));
    EXPECT_EQ(keyed.fieldByName("N").asInteger(), 2175);

    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(keyed.fieldByName("N").asInteger(), 0);
    EXPECT_EQ(grid.currentIndex().row(), 0);

    ASSERT_TRUE(keyed.findKey({10}));
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), "0");  // few rows before: all of them show
    EXPECT_EQ(shown(0), "10");
    ASSERT_TRUE(keyed.findKey({1500}));
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(keyed.fieldByName("N").asInteger(), 2999);
    EXPECT_EQ(grid.currentIndex().row(), grid.model()->rowCount() - 1);
    EXPECT_EQ(shown(0), "2999");

    // The rows read around a row found by key are the grid's screenful: a
    // taller grid has rows above a row found up to its top.
    grid.resize(300, 800);
    QApplication::processEvents();
    ASSERT_TRUE(keyed.findKey({1000}));
    const int rows = grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize();
    ASSERT_GT(rows, 20);
    EXPECT_GE(grid.currentIndex().row(), rows - 1);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QString::number(1000 - grid.currentIndex().row()));

    // The next row found (a typed search) shows among its neighbours, selected
    // alone: the grid stays scrolled as it was (within the rows) when the row
    // shows there, and scrolls the least that shows it otherwise.
    for (const auto& [scrolled, n] : std::vector<std::pair<int, int>>{
             {3, 2500}, {3, 1200}, {3, 5}, {3, 2998}, {0, 1700}, {10, 2200}, {1, 4}}) {
        grid.verticalScrollBar()->setValue(scrolled);
        ASSERT_TRUE(keyed.findKey({n}));
        const int at = grid.currentIndex().row();
        const int count = grid.model()->rowCount();
        EXPECT_EQ(shown(0), QString::number(n)) << n;
        const int kept = std::min(scrolled, count - rows);
        EXPECT_EQ(grid.rowAt(0), at < kept ? at : at >= kept + rows ? at - rows + 1 : kept) << n;
        EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QString::number(n - at)) << n;
        EXPECT_EQ(grid.model()->index(count - 1, 0).data().toString(),
                  QString::number(std::min(n + keyed.keyFramePage(), 2999)))
            << n;
        EXPECT_EQ(grid.selectionModel()->selectedRows(), QModelIndexList{grid.model()->index(at, 0)}) << n;
    }

    // Scrolled far down the first rows, a row found by key reads no batch of
    // rows more when the shorter range clamps the scroll position to its end
    // (the row found then shows at the top, the last rows out of sight).
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    grid.resize(300, grid.height() - grid.viewport()->height() + 10 * rowHeight + rowHeight / 2);
    QApplication::processEvents();
    keyed.first();
    for (int i = 0; i < 2; ++i) {  // the end reached reads more rows, the second time the end of those
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    ASSERT_GT(grid.verticalScrollBar()->value(), 2 * keyed.keyFramePage());
    ASSERT_TRUE(keyed.findKey({1500}));
    EXPECT_EQ(grid.model()->rowCount(), 2 * keyed.keyFramePage() + 1);
    EXPECT_EQ(shown(0), "1500");
    EXPECT_EQ(grid.rowAt(0), grid.currentIndex().row());

    // Rows that exactly fill the grid leave it room to scroll: the first row
    // found shows with a screenful and one row more, and no batch is read.
    grid.resize(300, grid.height() - grid.viewport()->height() + 10 * rowHeight);
    QApplication::processEvents();
    ASSERT_TRUE(keyed.findKey({0}));
    EXPECT_EQ(grid.model()->rowCount(), keyed.keyFramePage() + 1);
    source.setDataset(nullptr);
}

// Under the running font and in Spanish, no column is narrower than its title
// or than the widest value its field can hold, whatever its design width.
TEST(DBGrid, ColumnsAreNeverNarrowerThanTheirTitleOrWidestValue) {
    ui::setLanguage("es");
    vorlix::test::TestDatabase company{Backend::SQLite};
    TableDef def;
    def.name = "Cuts";
    def.add("TransDate", FieldType::Date)
        .add("Amount", FieldType::Currency)
        .str("Period", 7)
        .add("GLYear", FieldType::Integer)
        .str("Name", 60);
    company.db().createTable(def);
    Table cuts(company.db(), "Cuts");
    cuts.open();
    cuts.fieldByName("TransDate").displayFormat = "dd MMM yyyy";
    cuts.fieldByName("Amount").displayFormat = ui::kAmountFormat;
    ui::DataSource source;
    source.setDataset(&cuts);
    ui::DBGrid grid;
    grid.setColumns({{"TransDate", "Fecha", 20},
                     {"Amount", "Importe", 20},
                     {"Period", "Período", 20},
                     {.fieldName = "GLYear", .title = "Año", .width = 5, .widest = "9999"},
                     {"Name", "Nº de cuenta contable y nombre", 20}});
    grid.setDataSource(&source);

    QStringList dates;
    for (int month = 1; month <= 12; ++month)
        dates << QLocale(QLocale::Spanish).toString(QDate(2026, month, 28), "dd MMM yyyy");
    const QStringList widest[] = {dates, {"(9,999,999.999)", "9,999,999.999"}, {"12/2026"}, {"2026"}, {}};
    const QFontMetrics cell = grid.fontMetrics();
    const QFontMetrics title = grid.horizontalHeader()->fontMetrics();
    for (int column = 0; column < grid.columnCount(); ++column) {
        const QString heading = grid.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_GT(grid.columnWidth(column), title.horizontalAdvance(heading)) << qPrintable(heading);
        for (const QString& value : widest[column])
            EXPECT_GT(grid.columnWidth(column), cell.horizontalAdvance(value))
                << qPrintable(heading + " " + value);
    }
    grid.setColumnTitle(2, "Período contable del asiento");  // a title translated after the data opened
    EXPECT_GT(grid.columnWidth(2), title.horizontalAdvance("Período contable del asiento"));
    source.setDataset(nullptr);
    ui::setLanguage("en");
}

// The column that stretches takes the width the window gains.
TEST(DBGrid, StretchingColumnGrowsWithTheGrid) {
    Session session;
    Database db(session);
    vorlix::test::CountingDataset rows(db, 10);
    rows.open();
    ui::DataSource source;
    source.setDataset(&rows);
    ui::DBGrid grid;
    grid.setColumns({{"RowNo", {}, 60}, {.fieldName = "Name", .width = 100, .stretch = true}});
    grid.setDataSource(&source);
    grid.resize(400, 200);
    grid.show();
    QApplication::processEvents();
    const int before = grid.columnWidth(1);
    grid.resize(700, 200);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(1), before + 300);
    EXPECT_EQ(grid.columnWidth(0), 60);
    source.setDataset(nullptr);
}

}  // namespace
