// The receipt's id and number from the item control table, the header checks
// in the order the user is told, and the line checks.
#include "receipt_fixture.h"

#include "inventory/receipts/ReceiptRules.h"

namespace vorlix::inventory {
namespace {

// Checks the rules below the entry window without opening one. The parameterised tests run against
// each database backend, because taking a number reads and moves the counters in ItemCtl and the
// line check looks items up. The header check needs no database: it gets the company periods and
// two existence callbacks as arguments, so a plain test with a lambda covers it.
class ReceiptRulesTest : public test::ReceiptTest {};

TEST_P(ReceiptRulesTest, NumbersRestartAtOneOutsideTheirRange) {
    // 1 to 10000000 is the usable range: zero, a negative and the first value past the top each
    // restart at 1.
    for (qint64 stale : {qint64(0), qint64(-5), qint64(10'000'001)}) {
        setCounters(40, stale);
        const auto taken = takeReceiptNumber(db());
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->id, 40) << stale;
        EXPECT_EQ(taken->number, "1") << stale;
        // The table keeps the next values to hand out, so taking id 40 and number 1 leaves 41 and
        // 2. The id goes on from its own counter when only the number restarts.
        EXPECT_EQ(rows("SELECT NextInvReceiptID, NextInvReceiptNo FROM ItemCtl"), QStringList{"41 2"})
            << stale;
    }
    setCounters(7, 10'000'000);
    // The top of the range is still given out as it stands.
    EXPECT_EQ(takeReceiptNumber(db())->number, "10000000");
}

// The id counter decides here: with id 40 and number 0 the number restarts at 1, but with both
// counters empty the first receipt is id 1 with number 2.
TEST_P(ReceiptRulesTest, EmptyReceiptCountersGiveIdOneAndNumberTwo) {
    // An empty table gets its row now; a row made by another counter has its receipt counters at 0.
    for (const bool rowMadeElsewhere : {false, true}) {
        // Cleared on each pass, since the first one leaves a row holding 2 and 3.
        engine::Query clear(db());
        clear.setSql("DELETE FROM ItemCtl");
        clear.execSql();
        if (rowMadeElsewhere)
            insert("ItemCtl", {{"NextItemID", 10005}, {"NextInvReceiptID", 0}, {"NextInvReceiptNo", 0}});
        const auto taken = takeReceiptNumber(db());
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->id, 1) << rowMadeElsewhere;
        EXPECT_EQ(taken->number, "2") << rowMadeElsewhere;
        EXPECT_EQ(rows("SELECT NextInvReceiptID, NextInvReceiptNo FROM ItemCtl"), QStringList{"2 3"})
            << rowMadeElsewhere;
    }
}

TEST_P(ReceiptRulesTest, LinesAcceptAnyQuantityButNoNegativeCost) {
    addType(1, "Average");
    addCostedItem(10, 1, 1.0, {}, 0, 0);
    const QVariant none;
    struct Case {
        QVariant quantity, item, cost;
        std::optional<ReceiptLineColumn> column;
        QString message;
    };
    // A null and a zero differ: quantity 0 and cost 0 pass, a missing value is refused. Each
    // refused row has a single fault, and item 99 was never added.
    const Case cases[] = {
        {0.0, 10, test::AdjustmentTest::money(0), std::nullopt, {}},
        {-3.0, 10, test::AdjustmentTest::money(2.5), std::nullopt, {}},
        {none, 10, test::AdjustmentTest::money(1), ReceiptLineColumn::Quantity,
         "Field 'Quantity' must have a value (zero is allowed)..."},
        {1.0, none, test::AdjustmentTest::money(1), ReceiptLineColumn::Item,
         "Field 'Item no.' must have a value..."},
        {1.0, 99, test::AdjustmentTest::money(1), ReceiptLineColumn::Item, "Item not found..."},
        {1.0, 10, none, ReceiptLineColumn::UnitCost,
         "Field 'Unit Cost' must have a value (zero is allowed)..."},
        {1.0, 10, test::AdjustmentTest::money(-1), ReceiptLineColumn::UnitCost,
         "Field 'Unit Cost' must not be less than zero..."},
    };
    for (const Case& c : cases) {
        const auto refusal = checkReceiptLine(db(), c.quantity, c.item, c.cost);
        ASSERT_EQ(refusal.has_value(), c.column.has_value()) << c.message.toStdString();
        // An accepted line names no column, so there is nothing to compare or dereference.
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->column, *c.column);
        // The same closing hint follows each refusal text, so the cases leave it out.
        EXPECT_EQ(refusal->message, c.message + "\nMake changes or press Esc to undo");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceiptRulesTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

TEST(ReceiptHeaderCheck, RefusesInTheOrderTheUserIsTold) {
    ledger::CompanyPeriods company;
    company.fiscalYear = 2024;
    // Bounds are year * 100 + period, so period 12 of 2024 becomes 202412 and lies past 202411.
    company.allowed = {202401, 202411};
    // Serves for vendors and warehouses alike: id 1 exists, and id 2 counts as gone.
    const auto exists = [](qint64 id) { return id == 1; };
    const ReceiptHeader good{{2024, 3}, 1, 1, 2};
    // Changes a copy, so each case differs from the valid header in one field and the refusal can
    // only come from that.
    auto with = [&](auto change) {
        ReceiptHeader h = good;
        change(h);
        return h;
    };
    struct Case {
        const char* what;
        ReceiptHeader header;
        ReceiptFocus focus;
        QString message;
    };
    const Case cases[] = {
        {"past the allowed end", with([](auto& h) {
             h.period = {2024, 12};
         }),
         ReceiptFocus::Period, "GL Period is not within allowed range \nas defined by \"Your Company\""},
        {"no vendor", with([](auto& h) { h.vendorId = QVariant(); }), ReceiptFocus::Vendor,
         "'Vendor' must be entered"},
        {"no warehouse", with([](auto& h) { h.warehouseId = QVariant(); }), ReceiptFocus::Warehouse,
         "'Warehouse' must be entered"},
        {"vendor gone", with([](auto& h) { h.vendorId = 2; }), ReceiptFocus::Vendor,
         "Vendor no longer exists"},
        {"warehouse gone", with([](auto& h) { h.warehouseId = 2; }), ReceiptFocus::Warehouse,
         "Warehouse no longer exists"},
        {"no lines", with([](auto& h) { h.lineCount = 0; }), ReceiptFocus::Lines,
         "Quantities have not been entered"},
    };
    for (const Case& c : cases) {
        const auto refusal = checkReceiptHeader(c.header, company, exists, exists);
        ASSERT_TRUE(refusal.has_value()) << c.what;
        EXPECT_EQ(refusal->focus, c.focus) << c.what;
        EXPECT_EQ(refusal->message, c.message) << c.what;
    }
    company.allowed = {202401, 0};  // an empty end is no bound
    // 202412, refused in the first case, now passes because the upper bound is 0.
    EXPECT_FALSE(checkReceiptHeader(with([](auto& h) { h.period = {2024, 12}; }), company, exists, exists));
}

}  // namespace
}  // namespace vorlix::inventory
