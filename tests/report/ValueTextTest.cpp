#include "engine/Currency.h"
#include "platform/Gettext.h"
#include "report/engine/ValueText.h"

#include <gtest/gtest.h>
#include <QDateTime>

namespace vorlix::report::testing {
namespace {

// Amounts print from their exact units: a half cent rounds up even where its
// nearest double lies below the half (1.005 is 1.00499999... as a double).
TEST(ValueTextTest, CurrencyPrintsFromItsExactUnits) {
    const struct {
        std::int64_t units;
        const char* format;
        const char* text;
    } cases[] = {{10050, "#,##0.00", "1.01"},
                 {-12345000, "#,###,##0.00#;#,###,##0.00#CR", "1,234.50CR"},
                 {1250, "#,###,##0.00#;#,###,##0.00#CR", "0.125"},
                 {-49, "#,##0.00;(#,##0.00)", "0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(QVariant::fromValue(engine::Currency::fromUnits(c.units)), c.format), c.text)
            << c.units << " " << c.format;
}

// The footer's "Printed at" time: the default locale's short format (here C's,
// which names the month) with the month names of the program's language.
TEST(ValueTextTest, DatesNameTheMonthInTheProgramsLanguage) {
    const QDateTime printed(QDate(2026, 3, 5), QTime(14, 7));
    platform::setLanguage("es");
    EXPECT_EQ(formatValue(printed, ""), "5 mar 2026 14:07:00");
    EXPECT_EQ(formatValue(printed.date(), ""), "5 mar 2026");
    EXPECT_EQ(formatValue(printed, "dd MMMM yyyy"), "05 marzo 2026");
    platform::setLanguage("en");
    EXPECT_EQ(formatValue(printed, ""), "5 Mar 2026 14:07:00");
}

}  // namespace
}  // namespace vorlix::report::testing
