/*
 * Does the calendar arithmetic of the period charts and turns totals into points. periodOfDate and
 * nextPeriod produce periods that order() can compare, and walkPeriods steps through them,
 * labelling each point with periodLabel.
 */
#include "charts/sales/SalesPeriods.h"

#include "charts/ChartMath.h"
#include "engine/DisplayFormat.h"

namespace vorlix::charts {

SalesPeriod periodOfDate(PeriodKind kind, const QDate& date) {
    switch (kind) {
        case PeriodKind::Month:
            return {date.year(), date.month()};
        case PeriodKind::Quarter:
            return {date.year(), (date.month() + 2) / 3};
        case PeriodKind::Year:
            break;
    }
    return {date.year(), 0};
}

SalesPeriod nextPeriod(PeriodKind kind, const SalesPeriod& p) {
    // Years have no parts, so last is 0 and the year always advances. December, {2024, 12},
    // becomes {2025, 1}, as does the fourth quarter, {2024, 4}.
    const int last = kind == PeriodKind::Month ? 12 : kind == PeriodKind::Quarter ? 4 : 0;
    if (p.part < last)
        return {p.year, p.part + 1};
    return {p.year + 1, last ? 1 : 0};
}

QString periodLabel(PeriodKind kind, const SalesPeriod& p) {
    switch (kind) {
        case PeriodKind::Month:
            return engine::formatDate(QDate(p.year, p.part, 1), "MMM yy");
        case PeriodKind::Quarter:
            return QString("Q%1 %2").arg(p.part).arg(p.year);
        case PeriodKind::Year:
            break;
    }
    return QString::number(p.year);
}

std::vector<ChartPoint> walkPeriods(PeriodKind kind, const std::vector<PeriodTotal>& totals,
                                    std::optional<SalesPeriod> cursor, std::optional<SalesPeriod> end,
                                    bool& gaps) {
    std::vector<ChartPoint> points;
    // The cursor is the next period due. With months, a start of January, one total in February
    // and an end of April, it adds January, then March and April.
    const auto zerosBefore = [&](int order) {
        while (cursor && cursor->order() < order) {
            points.push_back({0, periodLabel(kind, *cursor)});
            gaps = true;
            cursor = nextPeriod(kind, *cursor);
        }
    };
    for (const PeriodTotal& total : totals) {
        zerosBefore(total.period.order());
        points.push_back({static_cast<double>(roundHalfEven(total.amount)), periodLabel(kind, total.period)});
        cursor = nextPeriod(kind, total.period);
    }
    // The 1 makes the end period itself get its zero point when it has no total.
    if (end)
        zerosBefore(end->order() + 1);
    return points;
}

}  // namespace vorlix::charts
