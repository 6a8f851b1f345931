/*
 * Checks the line that spells a cheque's amount in English: the words stand between asterisks and
 * the cents follow as a fraction of 100. Amounts enter as text, become exact currency values and
 * are compared with the complete line. The helpers for ones, tens and hundreds are then tested
 * alone. An amount out of range or a line wider than allowed gives a message in place of the
 * words.
 */
#include "payables/cheques/AmountInWords.h"

#include <gtest/gtest.h>

namespace vorlix::payables {
namespace {

// Parsing text keeps 12.995 exact; a double could fall just below the half cent and round down.
// EXPECT is used because ASSERT needs a function that returns void.
engine::Currency money(const char* text) {
    engine::Currency value;
    EXPECT_TRUE(engine::Currency::parse(text, &value)) << text;
    return value;
}

TEST(AmountInWords, SpellsTheWholePartAndShowsTheCents) {
    const struct {
        const char* amount;
        const char* line;
    } cases[] = {
        {"0", "***Zero***00/100"},
        {"5", "***Five***00/100"},
        {"12.50", "***Twelve***50/100"},
        {"21", "***Twenty One***00/100"},
        {"100", "***One Hundred***00/100"},
        {"101", "***One Hundred One***00/100"},
        {"115.07", "***One Hundred Fifteen***07/100"},
        {"1001", "***One Thousand One***00/100"},
        {"20000", "***Twenty Thousand***00/100"},
        {"300015", "***Three Hundred Thousand Fifteen***00/100"},
        {"1000000", "***One Million***00/100"},
        {"1001001001", "***One Billion One Million One Thousand One***00/100"},
        {"-42.10", "***Minus Forty Two***10/100"},
        // Rounded to cents before spelling: the whole part carries.
        {"12.995", "***Thirteen***00/100"},
        {"-0.999", "***Minus One***00/100"},
        {"377777777", "Too Long"},
        {"1999999999.99", "Too Long"},
        {"2000000000", "Number beyond +/- 1,999,999,999"},
        {"-2000000000", "Number beyond +/- 1,999,999,999"},
        {"1999999999.995", "Number beyond +/- 1,999,999,999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountInWords(100, money(c.amount)).toStdString(), c.line) << c.amount;

    const QString long1 = AmountInWords(100, money("1234567.89"));
    EXPECT_EQ(long1, "***One Million Two Hundred Thirty Four Thousand Five Hundred Sixty Seven***89/100");
    EXPECT_EQ(long1.size(), 81);
}

TEST(AmountInWords, WidthIsTheLongestLineThatFits) {
    // The line has 3 + 4 + 3 + 6 = 16 characters, so 16 is the smallest width that takes it.
    EXPECT_EQ(AmountInWords(16, money("0")), "***Zero***00/100");
    EXPECT_EQ(AmountInWords(15, money("0")), "Too Long");
}

TEST(AmountInWords, PartsAreEmptyForZeroAndJoinWithoutHyphenOrAnd) {
    // Zero parts come back empty so that they can be left out of a longer amount. The word "Zero"
    // is therefore not theirs.
    EXPECT_EQ(OnesToWords(0), "");
    EXPECT_EQ(OnesToWords(10), "");
    EXPECT_EQ(TensToWords(0), "");
    EXPECT_EQ(TensToWords(19), "Nineteen");
    EXPECT_EQ(TensToWords(90), "Ninety");
    EXPECT_EQ(TensToWords(99), "Ninety Nine");
    EXPECT_EQ(HundredsToWords(0), "");
    EXPECT_EQ(HundredsToWords(110), "One Hundred Ten");
    EXPECT_EQ(HundredsToWords(999), "Nine Hundred Ninety Nine");
}

}  // namespace
}  // namespace vorlix::payables
