// The printed GL totals and budget list (their lines and the summary of
// column totals in each Data mode, the empty list) and the frozen-column grid
// of their windows.
#include "../../ui/PrintQString.h"
#include "ledger/inquiry/periods/GLPeriodReports.h"
#include "ledger/inquiry/MyDBGrid.h"
#include "report/engine/ReportGenerator.h"
#include "support/company/TestCompany.h"
#include "ui/controls/DataSource.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace vorlix::test {
namespace {

using ledger::GLDataMode;

// The window's query text with the filter line `where`; `totals` is GLActual or GLBudget.
QStringList windowSql(const QString& totals, const QString& where = {}) {
    // The elements have fixed places: the condition is element 10 and the order element 11, as in
    // the windows. The outer joins keep an account without totals as a row with empty amounts, but
    // a condition on GLYear drops it, since its year is null. An empty `where` leaves a blank line
    // and all rows.
    return {"SELECT g.GLAccountID, g.GLAccount, g.AccountName, g.AccountType,",
            "a.*,",
            "s1.SubAccount as SubAccount1, s1.SubAccountName as SubAccount1Name,",
            "s2.SubAccount as SubAccount2, s2.SubAccountName as SubAccount2Name,",
            "s3.SubAccount as SubAccount3, s3.SubAccountName as SubAccount3Name",
            "FROM GLAccnt g",
            "LEFT OUTER JOIN " + totals + " a on g.GLAccountID = a.GLAccountID",
            "LEFT OUTER JOIN GLAcSub1 s1 on a.SubAccount1ID = s1.SubAccountID",
            "LEFT OUTER JOIN GLAcSub2 s2 on a.SubAccount2ID = s2.SubAccountID",
            "LEFT OUTER JOIN GLAcSub3 s3 on a.SubAccount3ID = s3.SubAccountID",
            where,
            "ORDER BY g.GLAccount, s1.SubAccount, s2.SubAccount, s3.SubAccount, a.GLYear"};
}

// "Report Totals:" followed by the opening balance and the twelve period totals.
QString totalsLine(const QString& opening, const QStringList& periods) {
    // Expects exactly twelve periods, which repeat() supplies; the result is the page text of the
    // summary line, with its cells separated by bars.
    return "Report Totals: | " + opening + " | " + periods.join(" | ");
}

// Pads `first` to twelve entries with `rest`. For example, {"190.00CR", "210.00CR"} with
// "270.00CR" gives the two values followed by ten times 270.00CR, the shape of a balance that
// stops moving.
QStringList repeat(const QStringList& first, const QString& rest) {
    QStringList all = first;
    while (all.size() < 12)
        all << rest;
    return all;
}

// Each test gets its own company with four accounts: one with an opening balance and a
// sub-account, one in credit, one without an opening balance and one with no totals at all. The
// expected sums in the tests follow from the three addTotals calls, so changing those amounts
// means recalculating them.
class GLPeriodReports : public ::testing::Test {
  protected:
    GLPeriodReports() {
        engine::Table accounts(db(), "GLAccnt");
        accounts.open();
        accounts.appendRecord({1, "1000", "Cash", QVariant(), 1, false, false});
        accounts.appendRecord({2, "2000", "Loans", QVariant(), 2, false, false});
        accounts.appendRecord({3, "4000", "Sales", QVariant(), 3, false, false});
        accounts.appendRecord({4, "9000", "Spare", QVariant(), 1, false, false});
        engine::Table sub(db(), "GLAcSub1");
        sub.open();
        sub.appendRecord({10, "01", "Shop", false});
        // Opening balance, then period amounts by period number.
        addTotals("GLActual", 1, 10, 100, {{1, 50}});
        addTotals("GLActual", 2, {}, -300, {{2, -20}});
        addTotals("GLActual", 3, {}, {}, {{1, -40}, {3, -60}});
    }
    engine::Database& db() { return company.db(); }
    // Writes one row for 2021. appendRecord() takes its values by position, so the order here must
    // be that of the table's columns: account, three sub-accounts, year, kind, opening balance and
    // twelve periods.
    void addTotals(const QString& table, qint64 account, QVariant sub1, QVariant opening,
                   const std::map<int, double>& amounts) {
        engine::Table t(db(), table);
        t.open();
        auto money = [](double x) { return QVariant::fromValue(engine::Currency::fromDouble(x)); };
        QVariantList row{account,
                         sub1,
                         QVariant(),
                         QVariant(),
                         2021,
                         table == "GLActual" ? "A" : "B",
                         opening.isNull() ? QVariant() : money(opening.toDouble())};
        // A period missing from the map is stored as null, not as 0, and this is what lets the
        // tests tell a blank cell from a zero.
        for (int period = 1; period <= 12; ++period)
            row << (amounts.count(period) ? money(amounts.at(period)) : QVariant());
        t.appendRecord(row);
    }
    // Returns the first page only, which is enough for these few rows. The fixed time keeps the
    // text the same on each run.
    static QString render(report::Report& report) {
        report::ReportGenerator generator(report, QDateTime(QDate(2026, 1, 15), QTime(9, 30)));
        generator.run();
        return generator.document().pageText(0);
    }
    QString totalsReport(GLDataMode mode, const QString& where = {}) {
        ledger::TrptGLBalances report(db(), windowSql("GLActual", where), mode, false);
        return render(report);
    }

    TestCompany company;
};

TEST_F(GLPeriodReports, SummaryAddsWhatEachDataModeShows) {
    // Worked out from the constructor's rows, period 2. Balance: 150 - 320 - 40 = -210, shown as
    // 210.00CR. Auto: the third account shows its net change, nothing in period 2, so 150 - 320 =
    // -170. Net Change: only the -20 of the second account. The opening total is 100 - 300 = -200
    // in each mode.
    const struct {
        GLDataMode mode;
        QString selection;
        QString summary;
    } cases[] = {
        {GLDataMode::Balance, "Data: Balance",
         totalsLine("200.00CR", repeat({"190.00CR", "210.00CR"}, "270.00CR"))},
        {GLDataMode::Auto, "Data: Auto (Balance or Net Change)",
         totalsLine("200.00CR", repeat({"190.00CR", "170.00CR", "230.00CR"}, "170.00CR"))},
        {GLDataMode::NetChange, "Data: Net Change",
         totalsLine("200.00CR", repeat({"10.00", "20.00CR", "60.00CR"}, "0.00"))},
    };
    for (const auto& c : cases) {
        const QString page = totalsReport(c.mode);
        EXPECT_TRUE(page.startsWith("GL Totals | " + c.selection + "\n")) << page.toStdString();
        // The line breaks on both sides make this a match of the whole line, so an extra or
        // missing cell at either end fails.
        EXPECT_TRUE(page.contains("\n" + c.summary + "\n")) << c.summary.toStdString() << "\n"
                                                            << page.toStdString();
    }
}

TEST_F(GLPeriodReports, LinesShowTheKeyAndTheModesPeriods) {
    const QString page = totalsReport(GLDataMode::Balance);
    const QString header =
        "Account no. | Name | Year | Opening Bal. | Period 1 | Period 2 | Period 3 | Period 4 | "
        "Period 5 | Period 6 | Period 7 | Period 8 | Period 9 | Period 10 | Period 11 | Period 12";
    // The opening 100 plus 50 in period 1 gives 150, and it stays there for all twelve periods.
    const QString cash = "1000-01 | Cash - Shop | 2021 | 100.00 | " + repeat({}, "150.00").join(" | ");
    // A null opening balance leaves no cell in the page text, so the first amount follows the year
    // directly. The balance runs -40, -40, then -100 once the -60 of period 3 is added. The
    // account without totals shrinks to its number and name in the same way.
    const QString sales = "4000 | Sales | 2021 | " + repeat({"40.00CR", "40.00CR"}, "100.00CR").join(" | ");
    for (const QString& line : {header, cash, sales, QString("9000 | Spare")})
        EXPECT_TRUE(page.contains("\n" + line + "\n")) << line.toStdString() << "\n" << page.toStdString();
}

TEST_F(GLPeriodReports, EmptyListPrintsZeroTotals) {
    // No row has this year, so the condition empties the list while the query stays valid. The
    // header and the summary are still printed, with zeros in place of blanks.
    const QString page = totalsReport(GLDataMode::Auto, "WHERE (GLYear = 1990)");
    EXPECT_TRUE(page.contains("Opening Bal.")) << page.toStdString();
    EXPECT_TRUE(page.contains(totalsLine("0.00", repeat({}, "0.00")))) << page.toStdString();
    EXPECT_FALSE(page.contains("Cash"));
}

TEST_F(GLPeriodReports, BudgetReportPrintsTheStoredAmounts) {
    // Amounts in the first and last period with a gap between them: the line must show just these
    // two, with no running balance carried across the gap.
    addTotals("GLBudget", 3, {}, {}, {{1, -500}, {12, -700}});
    addTotals("GLBudget", 1, {}, 25, {});
    // The last argument selects the paper: true gives A4 here, false gives Letter for the empty
    // report below.
    ledger::TrptGLBudget report(db(), windowSql("GLBudget"), true);
    EXPECT_EQ(report.pageSetup.paper, report::Paper::A4);
    EXPECT_TRUE(report.pageSetup.landscape());
    const QString page = render(report);
    EXPECT_TRUE(page.startsWith("GL Budget\n")) << page.toStdString();
    const QString sales = "4000 | Sales | 2021 | 500.00CR | 700.00CR";
    // repeat() fills all twelve places, so the last is cut off and replaced by the period 12
    // total: 500.00CR, ten zeros, 700.00CR.
    const QString summary = totalsLine("25.00", repeat({"500.00CR"}, "0.00").mid(0, 11) << "700.00CR");
    for (const QString& line : {sales, summary, QString("2000 | Loans")})
        EXPECT_TRUE(page.contains("\n" + line + "\n")) << line.toStdString() << "\n" << page.toStdString();

    ledger::TrptGLBudget empty(db(), windowSql("GLBudget", "WHERE (GLYear = 1990)"), false);
    EXPECT_EQ(empty.pageSetup.paper, report::Paper::Letter);
    EXPECT_TRUE(render(empty).contains(totalsLine("0.00", repeat({}, "0.00"))));
}

TEST_F(GLPeriodReports, QueryErrorLeavesTheConstructor) {
    // The query is already run in the constructor, so a bad text throws there and no report object
    // comes into being.
    EXPECT_THROW(ledger::TrptGLBalances(db(), {"SELECT Nothing FROM NoSuchTable"}, GLDataMode::Auto, false),
                 std::exception);
}

// The frozen-column grid over a few rows; its cells need no real fields.
class FrozenGrid : public ::testing::Test {
  protected:
    // The query supplies rows but just one real field; the columns name fields it does not have,
    // which is enough for testing hiding and painting.
    FrozenGrid() : query(company.db()) {
        engine::Table accounts(company.db(), "GLAccnt");
        accounts.open();
        for (int id = 1; id <= 3; ++id)
            accounts.appendRecord(
                {id, QString::number(id * 1000), QString("Account %1").arg(id), QVariant(), 1, false, false});
        query.setSql("SELECT GLAccountID FROM GLAccnt ORDER BY GLAccountID");
        query.open();
        source.setDataset(&query);
        // The grid puts a hidden column in front, so these get the numbers 1 to 17: account
        // number, name and year (1 to 3) are frozen, 4 is the opening balance, 5 to 16 are the
        // periods and 17 is the total.
        std::vector<ui::GridColumn> columns{{"GLAccountwSubs", "Account no.", 122},
                                            {"AccountNamewSubs", "Name", 331},
                                            {"GLYear", "Year", 30},
                                            {"OpeningBal", "Opening Balance", 93}};
        for (int period = 1; period <= 12; ++period)
            columns.push_back({QString("Period%1").arg(period), QString("Period %1").arg(period), 78});
        columns.push_back({"AmountTot", "Total Change", 82});
        grid.setDataSource(&source);
        grid.setDesignColumns(columns);
        // The frozen columns take 122 + 331 + 30 = 483 pixels and all columns together 1594, so at
        // this width the grid has to scroll.
        grid.resize(700, 200);
        grid.show();
        QApplication::processEvents();
    }
    // Detaches the source, and with it the grid, from the query before the members are destroyed.
    ~FrozenGrid() override { source.setDataset(nullptr); }

    QScrollBar* bar() { return grid.horizontalScrollBar(); }
    // The key is delivered at once, but layout work it queues is not, so pending events are
    // processed before the caller looks at the columns.
    void key(int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&grid, &press);
        QApplication::processEvents();
    }
    // Which of columns 1..17 are hidden, as a string of 0 and 1.
    QString hidden() {
        // The first character stands for column 1, so a 1 in fourth place means that the opening
        // balance is hidden.
        QString marks;
        for (int column = 1; column <= 17; ++column)
            marks += grid.isColumnHidden(column) ? '1' : '0';
        return marks;
    }

    TestCompany company;
    engine::Query query;
    ui::DataSource source;
    ledger::TmyDBGrid grid;
};

TEST_F(FrozenGrid, ScrollingHidesPeriodsUnderTheAccountColumns) {
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(hidden(), "00000000000000000");
    EXPECT_GT(bar()->maximum(), 0);

    // One scroll step hides one more column, starting right after the year; nothing moves under
    // the frozen columns.
    key(Qt::Key_Right);
    EXPECT_EQ(hidden(), "00010000000000000");  // the opening balance
    key(Qt::Key_Right);
    EXPECT_EQ(hidden(), "00011000000000000");
    EXPECT_EQ(grid.columnViewportPosition(1), 0);  // account no. stays at the left
    key(Qt::Key_Left);
    EXPECT_EQ(hidden(), "00010000000000000");

    // A reopened query keeps the columns hidden.
    query.close();
    // Reopening makes the grid rebuild for the dataset, and both the scrolled-away column and the
    // hidden column 0 must survive that.
    query.open();
    QApplication::processEvents();
    EXPECT_EQ(hidden(), "00010000000000000");
    EXPECT_TRUE(grid.isColumnHidden(0));

    key(Qt::Key_Left);
    EXPECT_EQ(hidden(), "00000000000000000");
    // At position 0 a further step to the left changes nothing.
    key(Qt::Key_Left);
    EXPECT_EQ(hidden(), "00000000000000000");
}

TEST_F(FrozenGrid, PeriodTwelveAndTheTotalAreNeverHidden) {
    // Narrower than the frozen columns alone, so width does not limit the scrolling. The range
    // still ends at 12 steps: the opening balance and periods 1 to 11, columns 4 to 15.
    grid.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(bar()->maximum(), 12);
    bar()->setValue(bar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(hidden(), "00011111111111100");
    key(Qt::Key_Right);
    EXPECT_EQ(hidden(), "00011111111111100");

    // Wider than the 1594 pixels of all columns, so the scroll range shrinks to nothing.
    grid.resize(2400, 200);
    QApplication::processEvents();
    bar()->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(hidden(), "00000000000000000");
    EXPECT_EQ(bar()->maximum(), 0);
}

TEST_F(FrozenGrid, AccountCellsArePaintedLightUnlessSelected) {
    // A colour that no ordinary palette entry is likely to share, so finding it in the image means
    // the grid used Midlight.
    const QColor light(10, 200, 30);
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Midlight, light);
    grid.setPalette(palette);
    QApplication::processEvents();
    const QImage image = grid.viewport()->grab().toImage();
    // Samples a pixel just inside the top left corner of the cell, to read its background and not
    // its text.
    auto background = [&](int row, int column) {
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        return image.pixelColor(cell.topLeft() + QPoint(2, 1));
    };
    // Rows count from 0, so rows 1 and 2 are unselected. Columns 1 and 3 are frozen and light;
    // column 4 scrolls and is not. In row 0 the selection wins over the light colour.
    ASSERT_EQ(query.recNo(), 0);  // the selected row
    EXPECT_EQ(background(1, 1), light);
    EXPECT_EQ(background(2, 3), light);
    EXPECT_NE(background(1, 4), light);
    EXPECT_NE(background(0, 1), light);
}

}  // namespace
}  // namespace vorlix::test
