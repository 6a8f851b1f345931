// Item numbers and ids from "ItemCtl.DAT": the counters' restarts, the row made
// for an empty control table, and the question when another workstation holds it.
#include "engine/Table.h"
#include "inventory/items/ItemNumbering.h"
#include "inventory_fixture.h"

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

class ItemNumbering : public InventoryTest {
  protected:
    static constexpr test::CounterRow kItemCtl{"ItemCtl", "NextItemNo", "NextItemID"};
    std::pair<qint64, qint64> counters() { return numberingCounters(kItemCtl); }
};

TEST_P(ItemNumbering, CountersGiveNumberAndIdThenAdvance) {
    struct Case {
        QVariant nextNo, nextId;
        const char* itemNo;
        qint64 itemId;
    } cases[] = {
        {1500, 12000, "1500", 12000},
        {1000, 12000, "1001", 12000},
        {10'000'001, 12000, "1001", 12000},
        {10'000'000, 0, "10000000", 10000},
    };
    for (const Case& c : cases) {
        setNumbering(kItemCtl, c.nextNo, c.nextId);
        const auto numbers = takeItemNumbers(db());
        ASSERT_TRUE(numbers);
        EXPECT_EQ(numbers->itemNo, c.itemNo) << c.nextNo.toLongLong();
        EXPECT_EQ(numbers->itemId, c.itemId);
        EXPECT_EQ(counters(), std::make_pair(numbers->itemNo.toLongLong() + 1, c.itemId + 1));
    }
}

TEST_P(ItemNumbering, EmptyControlTableGetsItsRow) {
    const auto first = takeItemNumbers(db());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->itemNo, "1001");
    EXPECT_EQ(first->itemId, 10000);
    EXPECT_EQ(counters(), std::make_pair(qint64(1002), qint64(10001)));
}

TEST_P(ItemNumbering, TableHeldElsewhereAsksRetryOrCancel) {
    engine::Table held(company.server().openAnother(), "ItemCtl.DAT");
    held.exclusive = true;
    held.open();
    company.dialogs().answer(ui::Answer::Retry).answer(ui::Answer::Cancel);
    EXPECT_FALSE(takeItemNumbers(db()));
    const QString question =
        "retryCancel: Unable to open Item Control table exclusively...\nPlease try again later.";
    EXPECT_EQ(company.dialogs().log(), QStringList({question, question}));
    held.close();
    EXPECT_TRUE(takeItemNumbers(db()));
    EXPECT_EQ(company.dialogs().log().size(), 2);
}

VORLIX_BOTH_BACKENDS(ItemNumbering);

}  // namespace
}  // namespace vorlix::inventory
