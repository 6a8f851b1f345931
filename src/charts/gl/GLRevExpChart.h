// Revenue, expenses and income by period and by year: three line and bar
// pairs from one query with Rev and Exp columns beside the totals.
#pragma once

#include "charts/ChartContent.h"
#include "charts/gl/GLChartOptions.h"

namespace vorlix::engine {
class Database;
}

namespace vorlix::charts {

ChartContent buildGLRevExpChart(engine::Database& db, const GLChartRequest& request);

}  // namespace vorlix::charts
