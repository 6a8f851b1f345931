// The comma-separated export of the inventory history: a header of ten names
// and one line per history row with the period, the date in the short date
// format, the item, the type's text, the quantity and unit cost as plain
// numbers, the warehouse and the transaction's text.
#pragma once

#include "report/CsvExport.h"

namespace vorlix::inventory {

// REQUIRES: the rows come from a query prepared by prepareInvHistoryQuery.
report::CsvExport invHistoryCsvExport();

}  // namespace vorlix::inventory
