// The comma-separated export of the GL history: a header of fifteen names and
// one line per history row with the account key and names, the period, the
// source, the voucher number, the date in the program's short date format,
// the amount as a plain number and the description.
#pragma once

#include "report/output/CsvExport.h"

namespace vorlix::ledger {

// The export's header, proposed file name and line layout. REQUIRES: the rows
// it is used on come from the GL history query (prepareGLHistoryQuery).
report::CsvExport glHistoryCsvExport();

}  // namespace vorlix::ledger
