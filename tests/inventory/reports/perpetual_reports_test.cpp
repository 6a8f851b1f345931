// The perpetual reports on a small company: the opening balance worked back
// from today's quantity, the movement lines with their balances, the summary's
// columns, the warehouse choice and printing the same report twice.
#include "inv_reports_fixture.h"

#include "inventory/reports/StockRollBack.h"

namespace vorlix::inventory {
namespace {

// Runs the perpetual reports against a real test database and compares the printed text. The
// quantity on hand is today's figure, and the reports work backwards from it through the history
// to the opening of the chosen period, then forwards line by line to its close. Tests begin with
// the same small stock, add movements or a second warehouse, and read the result from the page
// text. Detail and summary are checked on the same data so that they cannot drift apart.
class PerpetualReports : public test::InvReportsTest {
  protected:
    // 50 of P-1 today in warehouse 1; period 6 of 2024: a receipt of 20, then
    // a sale of 8; period 7: a receipt of 12.
    void stock() {
        addType(1, "Parts");
        addWarehouse(1, "Main");
        addWarehouse(2, "North");
        addItem(1, "P-1", 1);
        // Inserted on its own and not derived from the history. A movement added later by a test
        // counts as already contained in the 50, so it shifts the opening balance and not today's
        // quantity.
        onHand(1, 1, 50);
        moved(1, 1, 2024, 6, kPOReceipt, QDate(2024, 6, 3), 20, "receipt");
        moved(1, 1, 2024, 6, kSale, QDate(2024, 6, 10), 8, "sale");
        moved(1, 1, 2024, 7, kPOReceipt, QDate(2024, 7, 2), 12, "later");
    }
    // Gives the text from the first match to the end of its line, not the whole line. Without a
    // match it is empty, so an endsWith check fails cleanly.
    static QString line(const QString& text, const QString& start) {
        const int at = text.indexOf(start);
        return at < 0 ? QString() : text.mid(at).section('\n', 0, 0);
    }
};

TEST_P(PerpetualReports, DetailOpensAtTheRolledBackBalanceAndSummaryAgrees) {
    stock();
    for (int number : {8, 10, 12}) {
        const QString text = reportText(number);
        EXPECT_TRUE(text.contains("Period: 06/2024")) << text.toStdString();
        EXPECT_TRUE(text.contains("P-1 | Item P-1 | Opening Balance: | 26")) << text.toStdString();
        EXPECT_TRUE(line(text, "receipt").endsWith("receipt | 20 | 46")) << text.toStdString();
        EXPECT_TRUE(line(text, "sale").endsWith("sale | 8 | 38")) << text.toStdString();
        // The receipt of period 7 is not listed, though it is taken back to reach the opening 26.
        EXPECT_FALSE(text.contains("later"));
    }
    for (int number : {13, 14, 15}) {
        const QString text = reportText(number);
        // The columns are opening, receipts, adjustments, sales and closing: 26 + 20 + 0 - 8 = 38.
        EXPECT_TRUE(text.contains("P-1 | Item P-1 | 26 | 20 | 0 | 8 | 38")) << number << text.toStdString();
    }
}

TEST_P(PerpetualReports, AdjustmentsInThePeriodKeepTheirSign) {
    stock();
    // Closing stays 50 - 12 = 38, so the lost 3 raise the opening: 38 - 20 + 3 + 8 = 29.
    moved(1, 1, 2024, 6, kAdjust, QDate(2024, 6, 20), -3, "count");
    EXPECT_TRUE(line(reportText(8), "count").endsWith("count | -3 | 38"));
    const QString summary = reportText(13);
    EXPECT_TRUE(summary.contains("P-1 | Item P-1 | 29 | 20 | -3 | 8 | 38")) << summary.toStdString();
}

TEST_P(PerpetualReports, WarehouseChoiceCountsOnlyThatWarehouse) {
    stock();
    onHand(1, 2, 10);
    // Without a warehouse choice the close is 60 - 12 = 48 and the opening 48 - 24 + 8 = 32.
    moved(1, 2, 2024, 6, kPOReceipt, QDate(2024, 6, 5), 4, "north");
    const Run main{{1, 0, 0, "Main"}, 2024, 6};
    const QString text = reportText(8, main);
    EXPECT_TRUE(text.contains("Warehouse: Main")) << text.toStdString();
    EXPECT_TRUE(text.contains("Opening Balance: | 26")) << text.toStdString();
    // The search is case-sensitive and looks for the movement's description, not the warehouse
    // name "North".
    EXPECT_FALSE(text.contains("north"));
    EXPECT_TRUE(line(text, "sale").endsWith("sale | 8 | 38"));
    EXPECT_TRUE(reportText(13, main).contains("P-1 | Item P-1 | 26 | 20 | 0 | 8 | 38"));
    // All warehouses: 60 today, the northern receipt counts too.
    EXPECT_TRUE(reportText(13).contains("P-1 | Item P-1 | 32 | 24 | 0 | 8 | 48"));
}

TEST_P(PerpetualReports, PeriodAfterTheLastMovementOpensAtTodaysQuantity) {
    stock();
    // Nothing lies in or after period 8, so nothing is taken back; the item still prints, with its
    // opening balance alone.
    const QString text = reportText(8, {{}, 2024, 8});
    EXPECT_TRUE(text.contains("Opening Balance: | 50")) << text.toStdString();
    EXPECT_FALSE(text.contains("receipt"));
    EXPECT_TRUE(reportText(13, {{}, 2024, 8}).contains("P-1 | Item P-1 | 50 | 0 | 0 | 0 | 50"));
}

TEST_P(PerpetualReports, FirstPeriodOfTheNextYearCountsAsLater) {
    stock();
    moved(1, 1, 2025, 1, kPOReceipt, QDate(2025, 1, 5), 5, "january");
    // Period 1 of 2025 is later than period 12 of 2024 although its number is lower, so it is
    // taken back: 50 - 5 = 45.
    const QString text = reportText(8, {{}, 2024, 12});
    EXPECT_TRUE(text.contains("Opening Balance: | 45")) << text.toStdString();
    EXPECT_FALSE(text.contains("january"));
    EXPECT_TRUE(reportText(13, {{}, 2024, 12}).contains("P-1 | Item P-1 | 45 | 0 | 0 | 0 | 45"));
}

TEST_P(PerpetualReports, TransferMovesTheQuantityBetweenWarehouseLines) {
    stock();
    onHand(1, 2, 5);
    moved(1, 2, 2024, 6, kAdjust, QDate(2024, 6, 15), 5, "in");
    moved(1, 1, 2024, 6, kAdjust, QDate(2024, 6, 15), -5, "out");
    // Today: 45 in Main after the transfer (stock() put 50 there).
    engine::Query q(db());
    q.setSql("UPDATE IBalance SET QtyOnHand = 45 WHERE WarehouseID = 1");
    q.execSql();
    const QString whole = reportText(8);
    // Over all warehouses 45 + 5 is again 50 and the two adjustments cancel out, which leaves the
    // opening unchanged.
    EXPECT_TRUE(whole.contains("Opening Balance: | 26")) << whole.toStdString();
    for (int number : {9, 11}) {
        const QString perWarehouse = reportText(number);
        EXPECT_TRUE(perWarehouse.contains("P-1 | Item P-1 | Main | Opening Balance: | 26"))
            << perWarehouse.toStdString();
        // Main closes at 45 - 12 = 33. Going back over -5, the sale and the receipt gives 33 + 5 +
        // 8 - 20 = 26.
        EXPECT_TRUE(line(perWarehouse, "out").endsWith("out | -5 | 33")) << perWarehouse.toStdString();
        EXPECT_TRUE(perWarehouse.contains("North | Opening Balance: | 0")) << perWarehouse.toStdString();
        // The bars keep the search from matching the "in" inside words such as "Main" or
        // "Opening".
        EXPECT_TRUE(line(perWarehouse, "| in |").endsWith("in | 5 | 5")) << perWarehouse.toStdString();
        // The item's name prints once, above its first warehouse, and is not repeated for North.
        EXPECT_EQ(perWarehouse.count("Item P-1"), 1);
    }
}

TEST_P(PerpetualReports, PrintingAgainGivesTheSamePages) {
    stock();
    addItem(2, "P-2", 1);
    onHand(2, 1, 7);
    moved(2, 1, 2024, 6, kSale, QDate(2024, 6, 4), 1, "other");
    for (int number : {8, 9, 13}) {
        auto report = prepared(number, {});
        // A fixed time, so that a printed date or time cannot make the two runs differ.
        const QDateTime printedAt(QDate(2024, 7, 1), QTime(9, 0));
        report::ReportGenerator first(*report, printedAt);
        first.run();
        // Uses the same report object and its already opened query, so balances and the query
        // position left by the first run must be reset.
        report::ReportGenerator again(*report, printedAt);
        again.run();
        EXPECT_EQ(textOf(first.document()), textOf(again.document())) << number;
        // P-2 has 7 today after a sale of 1, so it opens at 8; the summary, 13, prints no such
        // line.
        EXPECT_TRUE(textOf(again.document()).contains("Opening Balance: | 8") || number == 13) << number;
    }
}

VORLIX_BOTH_BACKENDS(PerpetualReports);

}  // namespace
}  // namespace vorlix::inventory
