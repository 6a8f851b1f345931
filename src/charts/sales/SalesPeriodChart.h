// The sales charts by month, quarter and year: one series of all sales, one
// per top salesman (five) or one per country of a rank window (up to ten).
#pragma once

#include "charts/ChartContent.h"
#include "charts/RankingChart.h"
#include "charts/sales/SalesChartRequest.h"

#include <variant>

namespace vorlix::engine {
class Database;
}

namespace vorlix::charts {

// The rank window of the countries charts spans 2 to 10 ranks: From below 2
// is 1, a window narrower than two ranks becomes From to From + 9 and a wider
// one asks first (`question`, answered OK it is From to From + 9). The boxes'
// texts are written back.
struct CountryWindowQuestion {
    QString question;
    RankWindow window;  // what OK gives
};
std::variant<RankWindow, RankRefusal, CountryWindowQuestion> settleCountryWindow(QString& fromText,
                                                                                 QString& toText);

bool isPeriodChart(SalesChart chart);
bool isCountriesPeriodChart(SalesChart chart);

// `countries` is the settled window of the countries charts.
ChartContent buildSalesPeriodChart(engine::Database& db, const SalesChartRequest& request,
                                   const RankWindow& countries = {});

}  // namespace vorlix::charts
