// One account by period and by year, plain or beside its budget. What a point
// stands for follows the account's type: the net change of a revenue or
// expense account, the running balance of the others; revenue, liability and
// equity with the sign turned so that credits plot above zero.
#pragma once

#include "charts/ChartContent.h"
#include "charts/gl/GLChartOptions.h"
#include "engine/Currency.h"

#include <array>

namespace vorlix::engine {
class Database;
}

namespace vorlix::charts {

// The twelve period values of one year row of an account of `accountType`.
std::array<engine::Currency, 12> glAccountPeriodValues(int accountType, engine::Currency openingBalance,
                                                       const std::array<engine::Currency, 12>& amounts);

ChartContent buildGLAccountChart(engine::Database& db, const GLChartRequest& request);

}  // namespace vorlix::charts
