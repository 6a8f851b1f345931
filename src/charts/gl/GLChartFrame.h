// What every GL period and year chart shares: the sub-account and year
// conditions with the foot lines that name them, and the walks that turn one
// result row per fiscal year into chart positions, zero positions included.
#pragma once

#include "charts/ChartContent.h"
#include "charts/gl/GLChartOptions.h"

#include <QString>
#include <QStringList>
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

}  // namespace vorlix::charts
