// The receipts list's filter text.
#include "inventory/receipts/ReceiptsFilter.h"

#include <gtest/gtest.h>

namespace vorlix::inventory {
namespace {

// Builds the list's filter text from a vendor id, a warehouse id and an order number, where 0 or
// an empty text leaves that condition out.
TEST(ReceiptsFilterText, JoinsTheChosenConditionsAndDoublesQuotes) {
    EXPECT_EQ(receiptsFilterText(0, 0, ""), "");
    EXPECT_EQ(receiptsFilterText(0, 0, "A'7"), "(PurchaseOrderNo = 'A''7')");
    EXPECT_EQ(receiptsFilterText(3, 2, "P1"),
              "(VendorID = 3) AND (WarehouseID = 2) AND (PurchaseOrderNo = 'P1')");
}

}  // namespace
}  // namespace vorlix::inventory
