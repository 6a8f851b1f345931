// The adjustment's id from the item control table and the header checks, in
// the order the user is told.
#include "adjustment_fixture.h"

#include "inventory/adjustments/AdjustmentRules.h"

namespace vorlix::inventory {
namespace {

// Checks two independent parts of the adjustment rules. takeAdjustmentId() reads and advances a
// counter in ItemCtl, so its test needs the database and runs on both backends.
// checkAdjustmentHeader() gets the header, the company's periods and a warehouse lookup as
// arguments and is tested without a database. It returns the first problem found, as a message
// with the control to focus, or nothing when the header is acceptable.
class AdjustmentIdTest : public test::AdjustmentTest {};

// The table holds the next id to hand out, not the last one used: a stored 57 gives 57 and leaves
// 58.
TEST_P(AdjustmentIdTest, TheCounterGivesItsValueAndNeverRestarts) {
    EXPECT_EQ(takeAdjustmentId(db()), 1);  // an untouched counter reads 0: the first id is 1
    EXPECT_EQ(count("SELECT NextInvAdjustmentID FROM ItemCtl"), 2);
    {
        engine::Table ctl(db(), "ItemCtl");
        ctl.open();
        ctl.edit();
        ctl.fieldByName("NextInvAdjustmentID").setValue(57);
        ctl.post();
    }
    EXPECT_EQ(takeAdjustmentId(db()), 57);
    EXPECT_EQ(count("SELECT NextInvAdjustmentID FROM ItemCtl"), 58);
}

// Covers the counter test; the header check below is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, AdjustmentIdTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

// Each case spoils one field of a header that would otherwise pass, so the message and focus can
// be traced to that field.
TEST(AdjustmentHeaderCheck, RefusesInTheOrderTheUserIsTold) {
    ledger::CompanyPeriods company;
    company.fiscalYear = 2024;
    // The bounds are written as year x 100 + period. Period 9 of 2024 is 202409: inside the
    // allowed range but past the expected end, 202406.
    company.allowed = {202401, 202412};
    company.expected = {202401, 202406};
    // Takes the place of the warehouse table: 1 and 3 exist, 2 and 4 do not.
    const auto exists = [](qint64 id) { return id == 1 || id == 3; };
    // The values are, in order, period, warehouse, From warehouse, description and number of
    // lines.
    const AdjustmentHeader good{{2024, 3}, 1, QVariant(), "Count", 2};
    struct Case {
        const char* what;
        AdjustmentHeader header;
        AdjustmentFocus focus;
        QString message;
    };
    // Works on a copy, so good stays unchanged for the next case.
    auto with = [&](auto change) {
        AdjustmentHeader h = good;
        change(h);
        return h;
    };
    const Case cases[] = {
        {"before the fiscal year", with([](auto& h) {
             // 202312 lies below the allowed range as well, so this case also shows that the
             // fiscal year is checked first.
             h.period = {2023, 12};
         }),
         AdjustmentFocus::Period,
         "GL Period is prior to current fiscal year \nas defined by \"Your Company\""},
        {"outside the allowed range", with([](auto& h) {
             h.period = {2025, 1};
         }),
         AdjustmentFocus::Period, "GL Period is not within allowed range \nas defined by \"Your Company\""},
        {"no warehouse", with([](auto& h) { h.warehouseId = QVariant(); }), AdjustmentFocus::Warehouse,
         "'Warehouse' must be entered"},
        {"From = To", with([](auto& h) { h.fromWarehouseId = 1; }), AdjustmentFocus::FromWarehouse,
         "From Warehouse (optional) must be a different warehouse"},
        {"no description", with([](auto& h) { h.description = ""; }), AdjustmentFocus::Description,
         "'Description' must be entered"},
        {"warehouse gone", with([](auto& h) { h.warehouseId = 2; }), AdjustmentFocus::Warehouse,
         "Warehouse no longer exists"},
        {"From gone", with([](auto& h) { h.fromWarehouseId = 4; }), AdjustmentFocus::FromWarehouse,
         "Warehouse no longer exists"},
        {"no lines", with([](auto& h) { h.lineCount = 0; }), AdjustmentFocus::Lines,
         "Quantities have not been entered"},
    };
    for (const Case& c : cases) {
        const auto refusal = checkAdjustmentHeader(c.header, company, exists);
        // Ends the test if nothing was refused, because the lines below read through the optional.
        ASSERT_TRUE(refusal.has_value()) << c.what;
        EXPECT_EQ(refusal->focus, c.focus) << c.what;
        EXPECT_EQ(refusal->message, c.message) << c.what;
        // These refusals block the save; the user cannot accept them and go on, as with the
        // expected range below.
        EXPECT_FALSE(refusal->warningOnly) << c.what;
    }
    // An empty or 0 From is a plain adjustment; 3 is a transfer.
    for (const QVariant& from : {QVariant(), QVariant(0), QVariant(3)})
        EXPECT_FALSE(checkAdjustmentHeader(with([&](auto& h) { h.fromWarehouseId = from; }), company, exists))
            << from.toString().toStdString();

    const AdjustmentHeader late = with([](auto& h) { h.period = {2024, 9}; });
    const auto warning = checkAdjustmentHeader(late, company, exists);
    ASSERT_TRUE(warning.has_value());
    EXPECT_TRUE(warning->warningOnly);
    EXPECT_EQ(warning->focus, AdjustmentFocus::Period);
    EXPECT_EQ(warning->message, "GL Period is not within expected range \nas defined by \"Your Company\".");
    // Once the user accepted the warning the later checks still run.
    EXPECT_FALSE(checkAdjustmentHeader(late, company, exists, false));
    EXPECT_EQ(checkAdjustmentHeader(with([](auto& h) {
                                        h.period = {2024, 9};
                                        h.lineCount = 0;
                                    }),
                                    company, exists, false)
                  ->message,
              "Quantities have not been entered");
}

}  // namespace
}  // namespace vorlix::inventory
