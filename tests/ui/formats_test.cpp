/*
 * Pins the text that amounts, balances and dates are shown as, and the whole pixels that design
 * sizes scale to.
 */
#include "ui/language/Formats.h"
#include "PrintQString.h"
#include "ui/language/Translate.h"

#include <gtest/gtest.h>
#include <QDate>

namespace ui = vorlix::ui;

namespace {

TEST(MoneyFormats, AmountsAndBalances) {
    struct Case {
        double value;
        const char* amount;
        const char* balance;
    } const cases[] = {
        {1234.5, "1,234.50", "1,234.50"},
        {-1234.5, "(1,234.50)", "1,234.50CR"},
        {0, "0.00", "0.00"},
        {1234567.891, "1,234,567.891", "1,234,567.891"},
        {-0.125, "(0.125)", "0.125CR"},
        {1000000, "1,000,000.00", "1,000,000.00"},
        {2.0004, "2.00", "2.00"},
        {12.3456, "12.346", "12.346"},
    };
    // Two decimals at least and three at most: 2.0004 gives 2.00, 12.3456 gives 12.346. Only the
    // negative sign differs, parentheses for amounts and CR for balances.
    for (const Case& c : cases) {
        EXPECT_EQ(vorlix::engine::formatNumber(c.value, ui::kAmountFormat), c.amount) << c.value;
        EXPECT_EQ(vorlix::engine::formatNumber(c.value, ui::kBalanceFormat), c.balance) << c.value;
    }
}

TEST(MoneyFormats, DatesShowDayMonthYear) {
    EXPECT_EQ(vorlix::engine::formatDate(QDate(2023, 3, 7), ui::kDateFormat), "07/03/2023");
}

TEST(MoneyFormats, MonthNamesFollowTheProgramLanguage) {
    const QDate day(2026, 12, 16);
    vorlix::ui::setLanguage("es");
    EXPECT_EQ(vorlix::engine::formatDate(day, "dd MMM yyyy"), "16 dic 2026");
    EXPECT_EQ(vorlix::engine::formatDate(day, "MMMM"), "diciembre");
    // The language outlasts the test, so English is also what the tests after this one find.
    vorlix::ui::setLanguage("en");
    EXPECT_EQ(vorlix::engine::formatDate(day, "dd MMM yyyy"), "16 Dec 2026");
}

TEST(ScreenScale, DesignPixelsAreScaledAndRounded) {
    EXPECT_EQ(ui::scaled(298, 1.0), 298);
    // 298 * 1.25 is 372.5 and gives 373; the next two are halves as well (222.5, 112.5), which
    // rounding to even would take down.
    EXPECT_EQ(ui::scaled(298, 1.25), 373);
    EXPECT_EQ(ui::scaled(178, 1.25), 223);
    EXPECT_EQ(ui::scaled(75, 1.5), 113);
}

}  // namespace
