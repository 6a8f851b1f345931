// The comma-separated export of the sales history rows: year, period, date,
// invoice, customer, item, quantity, price, amounts, rate, cost, profit and
// salesman; numbers with "." as the decimal point, texts quoted.
#pragma once

#include "report/output/CsvExport.h"

namespace vorlix::sales {

report::CsvExport salesHistoryCsvExport();

}  // namespace vorlix::sales
