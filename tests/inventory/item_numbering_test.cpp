// Item numbers and ids from "ItemCtl.DAT": the counters' restarts, the row made
// for an empty control table, and the question when another workstation holds it.
#include "engine/Table.h"
#include "inventory/items/ItemNumbering.h"
#include "inventory_fixture.h"

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Runs takeItemNumbers against a control table prepared in three ways: set to chosen counters,
// left without a row, and held exclusively through a second connection. The first two compare the
// returned number and id with the counters read back through kItemCtl, so that what is handed out
// and the advance it leaves behind are checked as a pair. The third scripts the dialog answers
// beforehand and then reads the log of questions.
class ItemNumbering : public InventoryTest {
  protected:
    static constexpr test::CounterRow kItemCtl{"ItemCtl", "NextItemNo", "NextItemID"};
    std::pair<qint64, qint64> counters() { return numberingCounters(kItemCtl); }
};

TEST_P(ItemNumbering, CountersGiveNumberAndIdThenAdvance) {
    for (const test::NumberingCase& c : test::kNumberingCases) {
        setNumbering(kItemCtl, c.nextNo, c.nextId);
        const auto numbers = takeItemNumbers(db());
        ASSERT_TRUE(numbers);
        EXPECT_EQ(numbers->itemNo, c.number) << c.nextNo;
        EXPECT_EQ(numbers->itemId, c.id);
        // The expected counters are built from the number and id handed out, not from c.nextNo and
        // c.nextId, so a case where a counter restarts still has to store one past what was given.
        EXPECT_EQ(counters(), std::make_pair(numbers->itemNo.toLongLong() + 1, c.id + 1));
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
    // Answers are used in the order given: Retry leads to a second try on the table still held,
    // Cancel then ends without numbers, so the same question is logged twice.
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
