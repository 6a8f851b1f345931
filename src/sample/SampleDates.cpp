// Anchors of the sample dates; see SampleDates.h.
#include "SampleDates.h"

namespace vorlix::sample {

SampleDates SampleDates::fromToday(const QDate& today) {
    SampleDates d;
    d.curYear = today.year();
    d.curMonth = today.month();
    // addMonths shortens a day the target month lacks, so 31 March gives the end of February and
    // no month is skipped. In January this yields December of the year before.
    const QDate prev = today.addMonths(-1);
    d.prevMonth = prev.month();
    d.prevMonthYear = prev.year();
    const QDate twoBack = today.addMonths(-2);
    d.month2Back = twoBack.month();
    d.month2BackYear = twoBack.year();
    return d;
}

QDate SampleDates::dateOf(SampleDay d) const {
    switch (d.when) {
        case When::PrevMonth:
            return QDate(prevMonthYear, prevMonth, d.day);
        case When::CurMonth:
            return QDate(curYear, curMonth, d.day);
        case When::EndOfPrevMonth:
            // Stepping back from the first finds the month's length, leap years included; d.day is
            // not used.
            return QDate(curYear, curMonth, 1).addDays(-1);
        case When::EndOfMonth2Back:
            return QDate(prevMonthYear, prevMonth, 1).addDays(-1);
    }
    return {};
}

QString SampleDates::prevMonthTag() const {
    // The month is not padded: March 2024 gives 32024.
    return QString::number(prevMonth) + QString::number(prevMonthYear);
}

QString SampleDates::curMonthTag() const {
    return QString::number(curMonth) + QString::number(curYear);
}

}  // namespace vorlix::sample
