// The shared helpers every subsystem relies on: the money rounding rule, typed
// dates with their century window, and the normalisation of the short date format.
#include "shell/Globals.h"
#include "shell/services/Rounding.h"
#include "shell/services/TypedDates.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vorlix::shell {
namespace {

// The inputs 2.4999999999 and 12.4999999999 must give 3 and 13: a value that close below a half
// counts as the half, which then rounds away from zero. 2.4 is too far from it and goes down to 2.
// A negative zero from -0.4 would pass as well, since it compares equal to 0.
TEST(RoundAmount, SnapsNoiseThenRoundsHalfAwayFromZero) {
    const struct {
        double in, out;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999999999, 3}, {12.4999999999, 13}, {-0.4, 0}, {2.4, 2}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundAmount(c.in), c.out) << c.in;
}

TEST(RoundAmount, CentsRoundHalfAwayFromZero) {
    // 0.125 has an exact binary form, so this pair tests only the direction of a true half, on
    // both sides of zero. The results are compared with a small tolerance because 0.13 has no
    // exact form.
    EXPECT_DOUBLE_EQ(RoundCents(0.125), 0.13);
    EXPECT_DOUBLE_EQ(RoundCents(-0.125), -0.13);
    EXPECT_DOUBLE_EQ(RoundCents(1.005), 1.01);  // 100.49999999999999 is noise for 100.5
}

class TypedDatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShortDateFormat = "dd/MM/yyyy";
        DateSeparator = '/';
    }
    // The format and separator are globals that outlive a test, so a format changed by one case is
    // put back before code outside this fixture reads it.
    void TearDown() override { SetUp(); }
};

TEST_F(TypedDatesTest, CenturyWindowAndLeapDay) {
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {
        {"29/02/00", QDate(2000, 2, 29)},   {"15/03/1925", QDate(2025, 3, 15)}, {"15/03/2080", QDate(1980, 3, 15)},
        {"15/03/1950", QDate(1950, 3, 15)}, {"15/03/2050", QDate(2050, 3, 15)}, {"15/03/25", QDate(2025, 3, 15)},
        {"15/03/75", QDate(1975, 3, 15)},   {"1/2/2024", QDate(2024, 2, 1)},
    };
    // Years 1950 and 2050 stay as typed, while 1925 moves to 2025 and 2080 to 1980, so even a year
    // typed with four digits can change century.
    for (const auto& c : cases)
        EXPECT_EQ(TextToDate(c.typed), c.date) << c.typed;
}

TEST_F(TypedDatesTest, TextThatIsNoDateInTheFormatIsRefused) {
    // 02/29/00 would need a month 29 when the day comes first, and April has no day 31. Neither
    // 1929 nor 2029 is a leap year, so the last text fails whichever century is taken.
    for (const char* typed : {"02/29/00", "", "31/04/2024", "hello", "29/02/1929"})
        EXPECT_THROW(TextToDate(typed), std::invalid_argument) << typed;
}

TEST_F(TypedDatesTest, MonthFirstFormatAcceptsItsOwnLeapDay) {
    ShortDateFormat = "MM/dd/yyyy";
    EXPECT_EQ(TextToDate("02/29/00"), QDate(2000, 2, 29));
    EXPECT_EQ(TextToDate("03/15/1930"), QDate(2030, 3, 15));
}

// Longer or shorter day and month parts end up two letters wide, while a year of two letters stays
// so. The separators '-', '.' and '/' are kept; a space or a comma becomes '/' in both the format
// and the separator, which must agree.
TEST(NormaliseDateFormat, Cases) {
    const struct {
        const char* format;
        char separator;
        const char* expectedFormat;
        char expectedSeparator;
    } cases[] = {
        {"dd-MMM-yyyy", '-', "dd-MM-yyyy", '-'},
        {"dd-MMM-yy", '-', "dd-MM-yy", '-'},
        {"ddd dd.MM.yyyy", '.', "dd dd.MM.yyyy", '.'},
        {"dd MMMM yyyy", ' ', "dd/MM/yyyy", '/'},
        {"yyyy,MM,dd", ',', "yyyy/MM/dd", '/'},
        {"M d yyyy", ' ', "MM/dd/yyyy", '/'},
        {"dd/MM/yyyy", '/', "dd/MM/yyyy", '/'},
    };
    for (const auto& c : cases) {
        const DateFormat result = NormaliseDateFormat({c.format, QChar(c.separator)});
        EXPECT_EQ(result.format, c.expectedFormat) << c.format;
        EXPECT_EQ(result.separator, QChar(c.expectedSeparator)) << c.format;
    }
}

}  // namespace
}  // namespace vorlix::shell
