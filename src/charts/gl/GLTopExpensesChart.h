// Top expenses: the expense accounts ranked by their total over the chosen
// periods, the rank window as red bars, every other account in "Otros".
#pragma once

#include "charts/ChartContent.h"
#include "charts/RankingChart.h"
#include "charts/gl/GLChartOptions.h"

namespace vorlix::engine {
class Database;
}

namespace vorlix::charts {

// The summed term of period n (1..12) as the years entered call for it.
QString glPeriodKeyLine(const GLChartRequest& request, int n);

ChartContent buildGLTopExpensesChart(engine::Database& db, const GLChartRequest& request,
                                     const RankWindow& window);

}  // namespace vorlix::charts
