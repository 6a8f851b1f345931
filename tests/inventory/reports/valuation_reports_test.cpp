// The stock valuation reports on a small company: costs by costing method,
// rounding, groups with their conditional totals and the warehouse filter.
#include "inv_reports_fixture.h"

namespace vorlix::inventory {
namespace {

// Prints the valuation reports from a stock built to hit the awkward cases: an item in two
// warehouses, one without a type, one with a negative quantity and one with no quantity row. Each
// item's costing method picks one of its two costs, the quantity is multiplied in and rounded to
// cents, and the amounts are gathered into item, subtype, type, account and report totals.
// Expected texts span several lines where the order of rows and totals matters.
class ValuationReports : public test::InvReportsTest {
  protected:
    // Type 1 by weighted average, type 2 at standard cost; of
    // type 2 (subtype 7 "Bolts" holds both, 8 "Nuts" one), B-1 of type 1,
    // C-1 without type; D-1 has no quantity row.
    void stock() {
        addType(1, "Average", true, 1);
        addType(2, "Standard", true, 2);
        addSubtype(7, "Bolts", 2);
        addSubtype(8, "Nuts", 2);
        addWarehouse(1, "Main");
        addWarehouse(2, "North");
        addItem(1, "A-1", 2, 7);
        addItem(2, "A-2", 2, 7);
        // The item is of type Average but carries a subtype of Standard, so Nuts later prints with
        // Average's cost and type total.
        addItem(3, "B-1", 1, 8);
        addItem(4, "C-1", 0);
        addItem(5, "D-1", 1);
        engine::Query noType(db());
        // A real NULL, not the 0 given above, so that C-1 has no type to read a costing method
        // from and falls back to the average cost.
        noType.setSql("UPDATE Item SET ItemTypeID = NULL WHERE ItemID = 4");
        noType.execSql();
        // The cost that should not be used differs widely in each item: A-1 at its average of 5
        // would come to 35.00 instead of 1.00.
        costs(1, 0.1429, 5);   // 7 at standard 0.1429: 1.00
        costs(2, 1, 9);        // 4 at standard 1: 4.00
        costs(3, 9, 0.03);     // 1.5 at average 0.03: 0.05
        costs(4, 9, 1.25);     // -10 at average 1.25: (12.50)
        onHand(1, 1, 3);
        onHand(1, 2, 4);
        onHand(2, 1, 4);
        onHand(3, 2, 1.5);
        onHand(4, 1, -10);
    }
};

TEST_P(ValuationReports, ValueByItemValuesEachItemOnceAndTotalsTheRoundedValues) {
    stock();
    const QString text = reportText(0);
    EXPECT_TRUE(text.contains("Cantidad en Stock")) << text.toStdString();
    EXPECT_TRUE(text.contains("A-1 | Item A-1 | 7 | 0.1429 | 1.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("B-1 | Item B-1 | 1.5 | 0.03 | 0.05"));
    EXPECT_TRUE(text.contains("C-1 | Item C-1 | -10 | 1.25 | (12.50)"));
    EXPECT_FALSE(text.contains("D-1"));
    // 1.00 + 4.00 + 0.05 - 12.50 = -7.45; negative amounts print in parentheses.
    EXPECT_TRUE(text.contains("Report Total: | (7.45)"));
}

TEST_P(ValuationReports, WarehouseFilterRestrictsTheSummedQuantity) {
    stock();
    const QString text = reportText(0, {{2, 0, 0, "North"}});
    EXPECT_TRUE(text.contains("Warehouse: North")) << text.toStdString();
    // Only North's 4 of the 7 count: 4 x 0.1429 = 0.5716, printed as 0.57.
    EXPECT_TRUE(text.contains("A-1 | Item A-1 | 4 | 0.1429 | 0.57")) << text.toStdString();
    // A-2 has stock in Main alone, so it drops out instead of printing with zero.
    EXPECT_FALSE(text.contains("A-2"));
    EXPECT_TRUE(text.contains("Report Total: | 0.62"));
}

TEST_P(ValuationReports, ItemTotalOnlyForAnItemInSeveralWarehouses) {
    stock();
    const QString text = reportText(1);
    EXPECT_TRUE(text.contains("A-1 | Item A-1 | Main | 3 | 0.1429 | 0.43\nNorth | 4 | 0.1429 | 0.57\n"
                              "Item Total: | 7 | 1.00\nA-2 | Item A-2 | Main | 4"))
        << text.toStdString();
    EXPECT_EQ(text.count("Item Total:"), 1);
}

TEST_P(ValuationReports, ValueByTypePrintsOneLinePerTypeWithUntypedItemsTogether) {
    stock();
    const QString text = reportText(2);
    // The untyped group has no name to print, so its line is the bare amount, and it comes first.
    // Standard is 1.00 + 4.00.
    EXPECT_TRUE(text.contains("\n(12.50)\nAverage | 0.05\nStandard | 5.00\nReport Total: | (7.45)"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("A-1"));
}

TEST_P(ValuationReports, SubtypeTotalOnlyForSeveralItemsWhileTheTypeTotalAlwaysPrints) {
    stock();
    const QString text = reportText(6);
    EXPECT_TRUE(text.contains("Bolts\nA-1 | Item A-1 | 7 | 0.1429 | 1.00\nA-2 | Item A-2 | 4 | 1.00 | 4.00\n"
                              "Subtype Total: | 5.00\nType Total: | 5.00"))
        << text.toStdString();
    // A single item would make the subtype total repeat the line above, so just the type total
    // follows.
    EXPECT_TRUE(text.contains("Nuts\nB-1 | Item B-1 | 1.5 | 0.03 | 0.05\nType Total: | 0.05"))
        << text.toStdString();
    EXPECT_EQ(text.count("Subtype Total:"), 1);
}

TEST_P(ValuationReports, GLAccountMemberReadsTheCostingMethodFromItsQuery) {
    stock();
    addAccount(40, "1400");
    engine::Query q(db());
    q.setSql("UPDATE Item SET InventoryGLAccountID = 40");
    q.execSql();
    const QString text = reportText(7);
    EXPECT_TRUE(text.contains("1400 | Account 1400")) << text.toStdString();
    // This report does not group by type, yet it still needs the type's costing method to arrive
    // at 0.1429.
    EXPECT_TRUE(text.contains("A-1 | Item A-1 | 7 | 0.1429 | 1.00"));
    EXPECT_TRUE(text.contains("Account Total: | (7.45)"));
}

VORLIX_BOTH_BACKENDS(ValuationReports);

}  // namespace
}  // namespace vorlix::inventory
