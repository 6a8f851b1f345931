// The date anchors of the sample company. Every sample document is dated
// relative to the day of generation, so the sample always shows activity in the
// current month, the previous month and the month two back.
#pragma once

#include <QDate>
#include <QString>

namespace vorlix::sample {

// Which month a sample day belongs to.
enum class When {
    PrevMonth,        // day d of the previous month
    CurMonth,         // day d of the current month
    EndOfPrevMonth,   // last day of the previous month (day ignored)
    EndOfMonth2Back,  // last day of the month two back (day ignored)
};

struct SampleDay {
    When when;
    int day = 0;
};

struct SampleDates {
    int curYear = 0;
    int curMonth = 0;
    int prevMonth = 0;
    int prevMonthYear = 0;
    int month2Back = 0;
    int month2BackYear = 0;

    // REQUIRES: today.isValid().
    static SampleDates fromToday(const QDate& today);

    QDate dateOf(SampleDay d) const;
    // Month and year digits run together without leading zeros: "122025" for 12/2025.
    QString prevMonthTag() const;
    QString curMonthTag() const;
};

}  // namespace vorlix::sample
