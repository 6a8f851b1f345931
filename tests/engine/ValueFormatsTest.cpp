// Values without a database: money arithmetic and parsing, the display formats
// of the windows and the catalogue's JSON form of a table definition.
#include "engine/Currency.h"
#include "engine/DisplayFormat.h"
#include "engine/EngineError.h"
#include "engine/TableDef.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorlix::engine {
namespace {

// One unit is a ten-thousandth, so 1.00005 is 10000.5 units and goes to 10001, while its negative
// goes to -10001. 0.1 + 0.2 lands slightly above 0.3 as a double and must still give 3000.
// -0.00004 is less than half a unit and becomes 0.
TEST(Currency, RoundsHalfAwayFromZeroAtTheFourthDecimal) {
    struct Case {
        double value;
        std::int64_t units;
    } cases[] = {{1.00005, 10001}, {-1.00005, -10001}, {0.1 + 0.2, 3000}, {12.34564, 123456}, {-0.00004, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.value).units(), c.units) << c.value;
}

TEST(Currency, LargeAmountsConvertExactlyAndTheRestIsRefused) {
    // Amounts that a bias of |units| x 1e-12 used to change.
    const std::int64_t exact[] = {500000000000LL, 50000000000000LL, 9999999999999900LL, 999999999999999LL,
                                  -50000000000000LL, 1LL, 1000000000000000000LL};
    // Each amount goes from units to a double and back and must return the same units, including
    // the smallest unit and 10^18 units, an amount of 10^14.
    for (const std::int64_t units : exact) {
        const Currency c = Currency::fromUnits(units);
        EXPECT_EQ(Currency::fromDouble(c.toDouble()), c) << c.toPlainString().toStdString();
    }
    // Trailing zeros do not count as significant digits: these units have sixteen digits but only
    // fourteen significant ones. The next value has exactly fifteen and passes, the one after has
    // sixteen and is refused.
    EXPECT_TRUE(Currency::fromUnits(9999999999999900LL).isStorable());   // 999,999,999,999.99
    EXPECT_TRUE(Currency::fromUnits(999999999999999LL).isStorable());    // 99,999,999,999.9999
    EXPECT_FALSE(Currency::fromUnits(9999999999999999LL).isStorable());  // 999,999,999,999.9999
    // 1e15 would need 10^19 units, beyond the 64-bit limit of about 9.22 x 10^18. NaN and the
    // infinities have no units at all, so they throw as well.
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e15, -1e300})
        EXPECT_THROW(Currency::fromDouble(bad), EngineError) << bad;
    // EXPECT_THROW would check only the type; the catch also pins the code and the full message.
    try {
        Currency::fromUnits(9999999999999999LL).checkStorable();
        // Reached only if checkStorable returns normally, which must fail the test.
        ADD_FAILURE();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), ValueOutOfRange);
        EXPECT_EQ(e.message(),
                  "The amount 999999999999.9999 has more than 15 significant digits and cannot be kept exactly");
    }
}

TEST(Currency, ArithmeticBeyondTheRangeThrowsInsteadOfWrapping) {
    const Currency max = Currency::fromUnits(INT64_MAX), min = Currency::fromUnits(INT64_MIN);
    EXPECT_THROW(max + Currency::fromUnits(1), EngineError);
    EXPECT_THROW(min - Currency::fromUnits(1), EngineError);
    // INT64_MIN has no positive counterpart in 64 bits, so negating it has to throw.
    EXPECT_THROW(-min, EngineError);
    Currency total;
    // Nine additions reach 9 x 10^18, which still fits; the tenth would make 10^19, so the throw
    // comes from += in the middle of the loop.
    EXPECT_THROW(
        {
            for (int i = 0; i < 20; ++i)  // twenty lines of 1e18 ten-thousandths pass 2^63
                total += Currency::fromUnits(1000000000000000000LL);
        },
        EngineError);
    // Evaluated from the left: max - max is 0, and adding min reaches the lowest value without
    // passing it, so the end of the range itself stays usable.
    EXPECT_EQ((max - max + min).units(), INT64_MIN);
}

TEST(Currency, ParsesAndPrintsPlainDecimals) {
    struct Case {
        const char* text;
        bool ok;
        const char* plain;
    } cases[] = {{"1234.5", true, "1234.5"},
                 {"-20", true, "-20"},
                 {"0.0001", true, "0.0001"},
                 {".5", true, "0.5"},
                 {"-0.00005", true, "-0.0001"},
                 {"1,5", false, ""},
                 {"", false, ""},
                 {"abc", false, ""},
                 {"1e5", false, ""},
                 {"  +12.5 ", true, "12.5"},
                 {"7.", true, "7"},
                 {"-.25", true, "-0.25"},
                 {"1.23456", true, "1.2346"},
                 {"12345678901234", true, "12345678901234"},
                 {"123456789012345", false, ""},
                 {"-", false, ""},
                 {".", false, ""},
                 {"1 2", false, ""},
                 {"--1", false, ""}};
    for (const auto& c : cases) {
        Currency value;
        EXPECT_EQ(Currency::parse(c.text, &value), c.ok) << c.text;
        // For refused text only the result of parse is checked; what value holds afterwards is
        // left open.
        if (c.ok) {
            EXPECT_EQ(value.toPlainString(), c.plain) << c.text;
        }
    }
    // -10 units have a whole part of 0, so the minus sign must be printed separately from it; the
    // trailing zero is dropped.
    EXPECT_EQ((Currency::fromUnits(5) - Currency::fromUnits(15)).toPlainString(), "-0.001");
}

TEST(DisplayFormat, MoneyPatternsOfTheWindows) {
    // Semicolons separate the forms for positive, negative and, where given, zero values. The last
    // # is an optional third decimal: 0.125 shows it, 1234567.5 does not. The sign is judged after
    // rounding, so -0.0001 shows 0.00 without brackets.
    const QString amount = "#,###,##0.00#;(#,###,##0.00#)";
    const QString balance = "#,###,##0.00#;#,###,##0.00#CR";
    struct Case {
        double value;
        QString pattern, text;
    } cases[] = {
        {1234567.5, amount, "1,234,567.50"},
        {-1234.5, amount, "(1,234.50)"},
        {0.125, amount, "0.125"},
        {0, amount, "0.00"},
        {-0.0001, amount, "0.00"},
        {-42.1, balance, "42.10CR"},
        {42.1, balance, "42.10"},
        {5, "0.00;-0.00;Zero", "5.00"},
        {0, "0.00;-0.00;Zero", "Zero"},
        {3.14159, "", "3.14159"},
        {999.999, "#,##0.00", "1,000.00"},
    };
    // 999.999 checks that a carry from rounding also brings in a new thousands separator.
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value;
}

// Amounts are rounded from their exact units, half away from zero, where a
// double would fall either side of the half.
TEST(DisplayFormat, MoneyFromUnits) {
    // 10050 units are 1.005, which as a double lies just below the half and would give 1.00; from
    // units it gives 1.01. Likewise -4 units round to zero at two decimals and take the zero form,
    // not the negative one.
    const QString amount = "#,###,##0.00#;(#,###,##0.00#)";
    struct Case {
        std::int64_t units;
        QString pattern, text;
    } cases[] = {
        {12345675000, amount, "1,234,567.50"},
        {-12345000, amount, "(1,234.50)"},
        {1250, amount, "0.125"},
        {10005, amount, "1.001"},
        {10050, "#,##0.00", "1.01"},
        {-10050, "#,##0.00", "-1.01"},
        {-1, amount, "0.00"},
        {0, "0.00;-0.00;Zero", "Zero"},
        {-4, "0.00;-0.00;Zero", "Zero"},
        {-50000, "0.00;-0.00;Zero", "-5.00"},
        {9999990, "#,##0.00", "1,000.00"},
        {12345, "0.000000", "1.234500"},
        {120000, "#", "12"},
        {4000, "#.##", ".4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatMoney(Currency::fromUnits(c.units), c.pattern), c.text)
            << c.units << " " << c.pattern.toStdString();
}

TEST(DisplayFormat, Dates) {
    EXPECT_EQ(formatDate(QDate(2024, 3, 7), "dd/MM/yyyy"), "07/03/2024");
    EXPECT_EQ(formatDate(QDate(), "dd/MM/yyyy"), "");
    // Dates already shown are kept per pattern: another pattern is not confused with them.
    EXPECT_EQ(formatDate(QDate(2024, 3, 7), "yyyy-MM-dd"), "2024-03-07");
    // Repeats the first date and pattern after another pattern was used, so a text kept under the
    // wrong pattern would show up here.
    EXPECT_EQ(formatDate(QDate(2024, 3, 7), "dd/MM/yyyy"), "07/03/2024");
}

TEST(TableDef, JsonKeepsEveryPropertyAndLookupsIgnoreCase) {
    TableDef d;
    d.name = "JV";
    d.add("JVID", FieldType::AutoInc)
        .str("Description", 40, true)
        .add("GLYear", FieldType::Smallint)
        .add("Amount", FieldType::Currency)
        .primary({"JVID"})
        .idx("Description_PeriodJVNumberDESC", {"Description", "GLYear"}, false, true, {false, true});
    const auto back = TableDef::fromJson(d.toJson());
    // Stops the test here if nothing came back, since the lines below dereference the result.
    ASSERT_TRUE(back.has_value());
    // Comparing JSON with JSON covers only what toJson writes; the lookups below read the restored
    // definition directly.
    EXPECT_EQ(back->toJson(), d.toJson());
    EXPECT_EQ(back->field("description")->size, 40);
    EXPECT_TRUE(back->field("DESCRIPTION")->required);
    // Positions count from zero in the order of the add calls, so Amount, the fourth field, is 3.
    EXPECT_EQ(back->fieldIndex("amount"), 3);
    const IndexDef* ix = back->index("description_periodjvnumberdesc");
    ASSERT_NE(ix, nullptr);
    EXPECT_TRUE(ix->caseInsensitive);
    // The flags run parallel to the index fields: Description ascends, GLYear descends.
    EXPECT_FALSE(ix->descending(0));
    EXPECT_TRUE(ix->descending(1));
    EXPECT_EQ(back->index("")->fields, QStringList{"JVID"});
    // A definition that cannot be read gives an empty optional, not an exception.
    EXPECT_FALSE(TableDef::fromJson("{\"fields\":[{\"name\":\"X\",\"type\":\"Blob\"}]}").has_value());
    EXPECT_EQ(normaliseTableName("Customer.dat"), "Customer");
}

}  // namespace
}  // namespace vorlix::engine
