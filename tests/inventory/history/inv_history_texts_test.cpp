// The texts that narrow the inventory inquiries and the type texts, as tables.
#include "inventory/history/InvHistoryFilter.h"
#include "inventory/history/InvHistoryRows.h"

#include <gtest/gtest.h>

namespace vorlix::inventory {
namespace {

// Checks the pure text functions behind the inquiries without a database or a window, mostly as
// tables of input and expected text. Criteria left out of a case stay unset and must add no
// condition, while those set are joined with AND in a fixed order. The history text is stored
// without WHERE and gets it, with the field prefixes, in a second step; the totals line carries
// its WHERE from the start.
TEST(InvHistoryTexts, HistoryFilterJoinsTheChosenConditionsInOrder) {
    struct Case {
        InvHistoryCriteria criteria;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{.transType = 2, .year = 2024}, "(TransType = 2) AND (GLYear = 2024)"},
        {{.itemId = 7}, "(ItemID = 7)"},
        {{.itemId = 7, .warehouseId = 2}, "(ItemID = 7) AND (WarehouseID = 2)"},
        {{.itemId = 1, .warehouseId = 2, .transType = 3, .year = 2023, .period = 12},
         "(ItemID = 1) AND (WarehouseID = 2) AND (TransType = 3) AND (GLYear = 2023) AND (GLPeriod = 12)"},
        {{.period = 1}, "(GLPeriod = 1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(invHistoryFilterText(c.criteria), c.expected);
    // The query's condition names the history's own fields, which the joined item and warehouse share.
    EXPECT_EQ(invHistoryConditionLine("(ItemID = 7) AND (WarehouseID = 2) AND (GLYear = 2024)"),
              "WHERE (H.ItemID = 7) AND (H.WarehouseID = 2) AND (H.GLYear = 2024)");
    // An empty filter must give an empty line, since a bare WHERE would break the query.
    EXPECT_EQ(invHistoryConditionLine(""), "");
}

// Only the warehouse and item conditions carry the B. prefix; type and subtype are written bare.
// The sort lines use I. and W., so the query must keep those aliases.
TEST(InvHistoryTexts, TotalsFilterLineStartsWithWhereAndSortLinesNameTheirOrder) {
    struct Case {
        InvTotalsCriteria criteria;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{.warehouseId = 2, .itemTypeId = 5}, "WHERE (B.WarehouseID = 2) AND (ItemTypeID = 5)"},
        {{.itemId = 7}, "WHERE (B.ItemID = 7)"},
        {{.itemId = 7, .warehouseId = 1, .itemTypeId = 3, .itemSubtypeId = 9},
         "WHERE (B.ItemID = 7) AND (B.WarehouseID = 1) AND (ItemTypeID = 3) AND (ItemSubtypeID = 9)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(invTotalsFilterLine(c.criteria), c.expected);
    EXPECT_EQ(invTotalsSortLine(InvTotalsSort::ItemNo), "ORDER BY I.ItemNo, W.WarehouseName NOCASE");
    EXPECT_EQ(invTotalsSortLine(InvTotalsSort::Description),
              "ORDER BY I.ItemDescription, W.WarehouseName NOCASE");
    // The windows replace single lines of this list by index, so its length and the two positions
    // are fixed. The filter line starts empty and the sort line starts with the item number order.
    const QStringList sql = invTotalsSql();
    EXPECT_EQ(sql.size(), 6);
    EXPECT_EQ(sql[kInvTotalsFilterLine], "");
    EXPECT_EQ(sql[kInvTotalsSortLine], invTotalsSortLine(InvTotalsSort::ItemNo));
}

// Codes 1 to 5 have texts. The neighbours 0 and 6 check both ends of the range and must give an
// empty text, not an error.
TEST(InvHistoryTexts, TransactionTypesHaveTheirTextsAndOtherCodesNone) {
    const std::pair<int, const char*> cases[] = {
        {1, "Adjust"}, {2, "Sale"}, {3, "PO Receipt"}, {4, "Mfg Receipt"}, {5, "Usage"}, {0, ""}, {6, ""}};
    for (const auto& [code, text] : cases)
        EXPECT_EQ(inventoryTransTypeText(code), text) << code;
}

}  // namespace
}  // namespace vorlix::inventory
