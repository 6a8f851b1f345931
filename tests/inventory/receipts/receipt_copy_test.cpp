// Copying a receipt (new id and number, same header values and lines) and the
// list's filter text.
#include "receipt_fixture.h"

#include "inventory/receipts/ReceiptCopy.h"
#include "inventory/receipts/ReceiptsFilter.h"

namespace vorlix::inventory {
namespace {

// Copies a stored receipt through copyReceipt and compares the returned header values and the line
// rows, then checks the filter text built from the list's choices. The copied lines are written at
// once under the new id, while the header is only handed back to the caller.
class ReceiptCopyTest : public test::ReceiptTest {};

TEST_P(ReceiptCopyTest, TakesANewNumberAndCopiesTheHeaderValuesAndEveryLine) {
    addVendor(4);
    addWarehouse(2, "B");
    // The source is already posted, which does not stop it from being copied.
    addReceipt(1, "1001", 4, 2, "77", true);
    addReceiptLine(1, 2, 10, 3, 1.25);
    addReceiptLine(1, 5, 11, -1, 0);
    // The counters hold the next values to give out, so the copy gets exactly 40 and 1002.
    setCounters(40, 1002);

    const auto copy = copyReceipt(db(), 1);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->number.id, 40);
    EXPECT_EQ(copy->number.number, "1002");
    EXPECT_EQ(copy->purchaseOrderNo.toString(), "77");
    EXPECT_EQ(copy->vendorId.toLongLong(), 4);
    EXPECT_EQ(copy->warehouseId.toLongLong(), 2);
    // The highest Seq is 5, so the next line would get 6; the gap between 2 and 5 is kept.
    EXPECT_EQ(copy->nextSeq, 6);
    EXPECT_EQ(
        rows("SELECT ReceiptID, Seq, ItemID, QtyReceived, UnitCost FROM IRecDet ORDER BY ReceiptID, Seq"),
        (QStringList{"1 2 10 3 1.25", "1 5 11 -1 0", "40 2 10 3 1.25", "40 5 11 -1 0"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM IReceipt"), 1);  // the header is the entry window's to save
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceiptCopyTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

TEST(ReceiptsFilterText, JoinsTheChosenConditionsAndDoublesQuotes) {
    // A zero id and an empty order number each mean no condition, so nothing chosen gives an empty
    // filter.
    EXPECT_EQ(receiptsFilterText(0, 0, ""), "");
    EXPECT_EQ(receiptsFilterText(0, 0, "A'7"), "(PurchaseOrderNo = 'A''7')");
    EXPECT_EQ(receiptsFilterText(3, 2, "P1"),
              "(VendorID = 3) AND (WarehouseID = 2) AND (PurchaseOrderNo = 'P1')");
}

}  // namespace
}  // namespace vorlix::inventory
