// The periods of the sales charts (months, quarters, years), their labels and
// the walk that turns one total per period with sales into chart points, zero
// points standing for the periods between and around them.
#pragma once

#include "charts/ChartContent.h"
#include "engine/Currency.h"

#include <QDate>
#include <optional>
#include <vector>

namespace vorlix::charts {

enum class PeriodKind { Month, Quarter, Year };

struct SalesPeriod {
    int year = 0;
    int part = 0;  // month 1..12 or quarter 1..4; 0 in a year chart
    int order() const { return year * 12 + part; }
};

SalesPeriod periodOfDate(PeriodKind kind, const QDate& date);
SalesPeriod nextPeriod(PeriodKind kind, const SalesPeriod& period);
// "Mar 24" (the locale's short month name), "Q3 2024" or "2024".
QString periodLabel(PeriodKind kind, const SalesPeriod& period);

struct PeriodTotal {
    SalesPeriod period;
    engine::Currency amount;
};

// Points of `totals` (in ascending period order) rounded to whole units; from
// `start` on, every period without a total gets a zero point, up to `end`
// when given. `gaps` is set when a zero point went in.
std::vector<ChartPoint> walkPeriods(PeriodKind kind, const std::vector<PeriodTotal>& totals,
                                    std::optional<SalesPeriod> start, std::optional<SalesPeriod> end,
                                    bool& gaps);

}  // namespace vorlix::charts
