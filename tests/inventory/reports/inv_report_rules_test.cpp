// The inventory reports' rules without a report or window: what each report
// offers, the filter line and selection text, the period checks, the stock
// value of a row and the roll-back of quantities to a past period.
#include "inventory/reports/InvReportCatalog.h"
#include "inventory/reports/InvReportPeriod.h"
#include "inventory/reports/InvReportQueries.h"
#include "inventory/reports/StockRollBack.h"
#include "inventory/reports/StockValue.h"

#include <gtest/gtest.h>

namespace vorlix::inventory {
namespace {

using engine::Currency;

// Checks the catalogue, the filter builder, the period checks and the stock arithmetic as plain
// function calls. A report number leads to a catalogue entry, whose flags decide which parts of a
// choice reach the WHERE line and whose filter line says where in the query that line goes. The
// roll-back tests feed the same movements to two separate calculations, one for the detail and one
// for the summary, and require the same opening balance from both.
TEST(InvReportCatalog, EachReportOffersItsOptionsAndHasABlankFilterLine) {
    struct Row {
        int number;
        const char* listText;
        bool warehouse, typeAndSubtype, period;
        // Zero-based index into the lines of the report's query; -1 marks a report that takes no
        // filter.
        int filterLine;
    };
    const Row rows[] = {
        {0, "Value by Item", true, true, false, 2},
        {1, "Value by Item /Warehouse", false, true, false, 2},
        {4, "Value by Type /Item /Warehouse", false, false, false, -1},
        {5, "Value by Type /Subtype", true, false, false, 5},
        {7, "Value by GL Account /Item", true, false, false, 8},
        {9, "Perpetual by Item /Warehouse", false, true, true, 2},
        {11, "Perpetual by Type /Item /Warehouse", false, false, true, -1},
        {12, "Perpetual by Type /Subtype /Item", true, false, true, 5},
        {15, "Perpetual Summary by Type /Sub /Item", true, false, true, 5},
    };
    ASSERT_EQ(invReports().size(), 16u);
    for (const Row& row : rows) {
        const InvReportEntry& entry = invReport(row.number);
        EXPECT_STREQ(entry.listText, row.listText);
        EXPECT_EQ(entry.warehouse, row.warehouse) << row.listText;
        EXPECT_EQ(entry.typeAndSubtype, row.typeAndSubtype) << row.listText;
        EXPECT_EQ(entry.period, row.period) << row.listText;
        EXPECT_EQ(entry.filterLine, row.filterLine) << row.listText;
    }
    // Covers the reports without a row above too. The WHERE clause goes into the blank line, so it
    // must stand directly before GROUP BY or ORDER BY; adding a line higher up in a query means
    // changing filterLine with it.
    for (int number = 0; number < 16; ++number) {
        const QStringList sql = invReportQuery(number);
        const int line = invReport(number).filterLine;
        if (line >= 0) {
            // An ASSERT, because the checks below would otherwise read past the end of the list.
            ASSERT_LT(line + 1, sql.size()) << number;
            EXPECT_TRUE(sql[line].isEmpty()) << number;
            EXPECT_TRUE(sql[line + 1].startsWith("GROUP BY") || sql[line + 1].startsWith("ORDER BY")) << number;
        }
    }
}

TEST(InvReportCatalog, FilterLineAndSelectionFollowTheOfferedOptions) {
    const InvReportChoice all = {2, 5, 7, "Main", "Parts", "Bolts"};
    InvReportChoice typeAndSubtype = all;
    // An ID of 0 means not chosen. The name "Main" stays in the choice, so the expected selection
    // shows that the ID decides and not the name.
    typeAndSubtype.warehouseId = 0;
    struct Case {
        int report;
        InvReportChoice choice;
        const char* where;
        const char* selection;
    };
    // The same full choice gives different filters: report 1 drops the warehouse, report 3 keeps
    // nothing else, and 4 and 11 give empty strings rather than a bare WHERE.
    const Case cases[] = {
        {0, all, "WHERE (WarehouseID = 2) AND (ItemTypeID = 5) AND (ItemSubtypeID = 7)",
         "Warehouse: Main     Type: Parts     Subtype: Bolts"},
        {0, typeAndSubtype, "WHERE (ItemTypeID = 5) AND (ItemSubtypeID = 7)", "Type: Parts     Subtype: Bolts"},
        {1, all, "WHERE (ItemTypeID = 5) AND (ItemSubtypeID = 7)", "Type: Parts     Subtype: Bolts"},
        {3, all, "WHERE (WarehouseID = 2)", "Warehouse: Main"},
        {4, all, "", ""},
        {11, all, "", ""},
        {0, {}, "", ""},
    };
    for (const Case& c : cases) {
        const InvReportFilter filter = invReportFilter(invReport(c.report), c.choice);
        EXPECT_EQ(filter.whereLine, c.where) << c.report;
        EXPECT_EQ(filter.selection, c.selection) << c.report;
    }
}

TEST(InvReportPeriod, TypedPeriodsAndYearsAreCheckedAndStored) {
    EXPECT_EQ(invReportPeriodText(3, 2024), "Period: 03/2024");
    EXPECT_EQ(invReportPeriodText(11, 2024), "Period: 11/2024");
    const QString periodMessage = "Period must be between 1 and 12";
    struct Case {
        const char* text;
        PeriodEntry period, year;
    };
    const QString yearMessage = "Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17";
    // Each text is tried both as a period and as a year. Two digits get a century, 24 giving 2024
    // and 75 giving 1975; "abc" fares like 0, refused as a period but taken as the year 2000.
    const Case cases[] = {
        {"24", periodMessage, 2024}, {"75", periodMessage, 1975},  {"100", periodMessage, yearMessage},
        {"abc", periodMessage, 2000}, {"0", periodMessage, 2000},  {"13", periodMessage, 13 + 2000},
        {"1", 1, 2001},              {"12", 12, 2012},            {"-1", periodMessage, yearMessage},
        {"2024", periodMessage, yearMessage},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkTypedPeriod(c.text), c.period) << c.text;
        EXPECT_EQ(checkTypedYear(c.text), c.year) << c.text;
    }
    EXPECT_EQ(twoDigitYearText(2005), "05");
}

TEST(StockValue, UnitCostByCostingMethodTimesQuantityRoundedToCents) {
    const Currency standard = Currency::fromDouble(2.5), average = Currency::fromDouble(1.25);
    // Method 2 takes the standard cost; method 1 and a null method take the average.
    EXPECT_EQ(unitCostOf(2, standard, average), standard);
    EXPECT_EQ(unitCostOf(1, standard, average), average);
    EXPECT_EQ(unitCostOf(QVariant(), standard, average), average);
    struct Case {
        double cost, quantity, value;
    };
    // The cost keeps its four decimals until the product is rounded: 0.1429 x 7 = 1.0003 gives
    // 1.00, where a cost cut to 0.14 would give 0.98. Halves go away from zero, so 0.045 becomes
    // 0.05 and -0.045 becomes -0.05.
    const Case cases[] = {{0.1429, 7, 1.00}, {0.03, 1.5, 0.05},    {0.3333, 3, 1.00},
                          {0.01, 1.5, 0.02}, {1.25, -10, -12.50}, {0.03, -1.5, -0.05}, {4, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(stockValue(Currency::fromDouble(c.cost), c.quantity), Currency::fromDouble(c.value))
            << c.cost << " x " << c.quantity;
}

TEST(StockRollBack, OpeningOfAPeriodTakesBackItAndEveryLaterPeriod) {
    // 50 today; period 6: receipt 20, sale 8; period 7: receipt 12.
    const StockMovement moves[] = {{2024, 6, kPOReceipt, 20}, {2024, 6, kSale, 8}, {2024, 7, kPOReceipt, 12}};
    OpeningRollBack rollBack(50);
    PeriodSummary summary(50, 2024, 6);
    for (const StockMovement& move : moves) {
        // The roll-back is given no period and undoes each movement it receives: 50 - 20 + 8 - 12
        // = 26. The summary knows its period and sorts the movements itself: 50 - 12 = 38 at the
        // close, then 38 - 20 + 8 = 26.
        rollBack.takeBack(move);
        summary.add(move);
    }
    EXPECT_EQ(rollBack.opening(), 26);
    EXPECT_EQ(summary.closing(), 38);
    EXPECT_EQ(summary.receipts(), 20);
    EXPECT_EQ(summary.adjustments(), 0);
    EXPECT_EQ(summary.sales(), 8);
    EXPECT_EQ(summary.opening(), 26);
}

TEST(StockRollBack, SummaryAgreesWithTheDetailForEveryMovementType) {
    // Types 4 and 5 and an unknown type in and after the period: the summary's
    // opening must equal the detail's roll-back.
    const StockMovement moves[] = {
        {2024, 6, kAdjust, -3},  {2024, 6, kMfgReceipt, 7}, {2024, 6, kUsage, 2}, {2024, 6, 9, 1},
        {2024, 7, kUsage, 4},    {2024, 7, kMfgReceipt, 5}, {2025, 1, kSale, 6},  {2025, 1, kAdjust, -1},
    };
    OpeningRollBack rollBack(100);
    PeriodSummary summary(100, 2024, 6);
    for (const StockMovement& move : moves) {
        rollBack.takeBack(move);
        summary.add(move);
    }
    EXPECT_EQ(summary.receipts(), 7);
    // The unknown type 9 counts as an adjustment with its own sign, and usage counts among the
    // sales.
    EXPECT_EQ(summary.adjustments(), -3 + 1);
    EXPECT_EQ(summary.sales(), 2);
    // Undoing the later movements gives 106. January 2025 is among them although its period number
    // 1 is below 6, so the year has to be compared first.
    EXPECT_EQ(summary.closing(), 100 + 4 - 5 + 6 + 1);
    EXPECT_EQ(summary.opening(), rollBack.opening());
    EXPECT_EQ(summary.opening(), summary.closing() - 7 - (-2) + 2);
}

}  // namespace
}  // namespace vorlix::inventory
