// What every GL period and year chart shares: the sub-account and year
// conditions with the foot lines that name them, and the walks that turn one
// result row per fiscal year into chart positions, zero positions included.
#pragma once

#include "charts/ChartContent.h"
#include "charts/gl/GLChartOptions.h"

#include "engine/Currency.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace vorlix::charts {

// The sub-account names chosen, then the range line (when a year was entered).
QStringList glFootLines(const GLChartRequest& request);
// " AND (SubAccountnID = id)" for each chosen sub-account, then the year
// condition; `alias` writes "A.GLYear" (the plain queries), else "GLYear".
QString glFilter(const GLChartRequest& request, bool alias);

// One chart position: a period (0 in the year walk) of a year, with the index
// of its result row, or -1 for a zero position.
struct GLPosition {
    int year = 0;
    int period = 0;
    int row = -1;
    QString label() const;
};

// Whether period n of `year` lies inside the chosen range.
bool glKeepsPeriod(const GLChartRequest& request, int year, int n);
// The positions of a period chart / year chart over the years of the rows, in
// ascending order, missing periods and years filled with zero positions.
std::vector<GLPosition> glPeriodWalk(const GLChartRequest& request, const std::vector<int>& rowYears);
std::vector<GLPosition> glYearWalk(const GLChartRequest& request, const std::vector<int>& rowYears);

// A chart of a single position opens as bars.
void showAsBars(ChartContent& content);

// One result row per fiscal year: its year, the twelve period sums of each
// column group read ("Amount", "Rev", "Bud", ...) and the opening balances read.
struct GLYearRow {
    int year = 0;
    std::vector<std::array<engine::Currency, 12>> columns;
    std::vector<engine::Currency> openingBalances;
};

// The period or year chart of `request`: the sum of `periods` over what a
// position covers (one period, or the periods of its year inside the range).
engine::Currency glPositionSum(const GLChartRequest& request, const GLPosition& position,
                               const std::array<engine::Currency, 12>& periods);

// A series of a GL chart: no point yet.
ChartSeries glSeries(SeriesKind kind, int slot, const QColor& color, const QString& title, bool active,
                     int labelSize);

// Walks the rows and gives every series of `content` its points: at a data
// position `values` answers one value per slot (line and bar of a slot share
// it, the pie takes slot 0's), which also widen the axis in that order; zero
// positions add 0 everywhere. Then the axis' final step, and bars for a
// single position.
using GLPositionValues = std::function<std::vector<double>(const GLYearRow& row, const GLPosition& position)>;
void fillGLChart(ChartContent& content, const GLChartRequest& request, const std::vector<GLYearRow>& rows,
                 const GLPositionValues& values);
bool glChartByYear(GLChart chart);

}  // namespace vorlix::charts
