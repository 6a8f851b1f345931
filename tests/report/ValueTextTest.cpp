#include "engine/Currency.h"
#include "report/engine/ValueText.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vorlix::report::testing
