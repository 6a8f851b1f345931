// The date anchors around the turn of the year, and the month-end days.
#include "sample/SampleDates.h"

#include <gtest/gtest.h>

namespace vorlix::sample {
namespace {

// Checks the month anchors that the sample's dates are built from, for days where going back one
// or two months crosses a year or meets a shorter month. Each case gives a day and the months and
// years expected from SampleDates::fromToday; a second test turns anchors into dates and tags.
struct AnchorCase {
    QDate today;
    int prevMonth, prevMonthYear, month2Back, month2BackYear;
};

TEST(SampleDates, AnchorsFollowTodayAcrossTheYearEnd) {
    const AnchorCase cases[] = {
        {QDate(2026, 1, 15), 12, 2025, 11, 2025},
        {QDate(2026, 2, 28), 1, 2026, 12, 2025},
        {QDate(2026, 3, 31), 2, 2026, 1, 2026},
        {QDate(2026, 12, 1), 11, 2026, 10, 2026},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const SampleDates d = SampleDates::fromToday(c.today);
        EXPECT_EQ(d.curYear, c.today.year());
        EXPECT_EQ(d.curMonth, c.today.month());
        EXPECT_EQ(d.prevMonth, c.prevMonth);
        EXPECT_EQ(d.prevMonthYear, c.prevMonthYear);
        EXPECT_EQ(d.month2Back, c.month2Back);
        EXPECT_EQ(d.month2BackYear, c.month2BackYear);
    }
}

TEST(SampleDates, MonthEndsAndTagsOfALeapYearMarch) {
    const SampleDates d = SampleDates::fromToday(QDate(2028, 3, 10));
    // The day is 0 for month-end anchors, since the calendar supplies it: 29 February in the leap
    // year 2028.
    EXPECT_EQ(d.dateOf({When::EndOfPrevMonth, 0}), QDate(2028, 2, 29));
    EXPECT_EQ(d.dateOf({When::EndOfMonth2Back, 0}), QDate(2028, 1, 31));
    EXPECT_EQ(d.dateOf({When::PrevMonth, 24}), QDate(2028, 2, 24));
    // A tag is the month without a leading zero followed by the year, so February 2028 gives
    // 22028.
    EXPECT_EQ(d.prevMonthTag(), "22028");

    const SampleDates january = SampleDates::fromToday(QDate(2026, 1, 15));
    EXPECT_EQ(january.prevMonthTag(), "122025");
    EXPECT_EQ(january.curMonthTag(), "12026");
    EXPECT_EQ(january.dateOf({When::EndOfPrevMonth, 0}), QDate(2025, 12, 31));
}

}  // namespace
}  // namespace vorlix::sample
