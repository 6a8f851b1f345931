// The sales ranking charts: customers, items, item types, subtypes or
// countries ranked by their sales, the rank window as bars and the rest of
// the groups in the pie's "Otros".
#pragma once

#include "charts/ChartContent.h"
#include "charts/RankingChart.h"
#include "charts/sales/SalesChartRequest.h"

namespace vorlix::engine {
class Database;
}

namespace vorlix::charts {

ChartContent buildSalesRankingChart(engine::Database& db, const SalesChartRequest& request,
                                    const RankWindow& window);

}  // namespace vorlix::charts
