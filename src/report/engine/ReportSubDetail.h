// Rows printed under each detail row: a band over data that follows the master
// row (an engine detail dataset linked to its master). The generator rewinds
// the data with first() for every master row.
#pragma once

#include "report/engine/ReportBand.h"

namespace vorlix::report {

class ReportData;

struct ReportSubDetail {
    ReportData* data = nullptr;  // not owned
    ReportBand band;
};

}  // namespace vorlix::report
