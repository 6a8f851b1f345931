// Income by period and by year: the negated sums of the revenue and expense
// accounts over the chosen range, optionally beside the budget (through the
// work table "\Memory\GLActBud" and its pivot).
#pragma once

#include "charts/ChartContent.h"
#include "charts/gl/GLChartOptions.h"

namespace vorlix::engine {
class Database;
}

namespace vorlix::charts {

// Runs the chart's queries on `db` and returns what the window shows, the
// statements included. Engine errors propagate (nothing is shown then).
ChartContent buildGLIncomeChart(engine::Database& db, const GLChartRequest& request);

}  // namespace vorlix::charts
