// The printed list of a small master: its query run line by line as the
// description gives it, one row per record, the description's columns.
#pragma once

#include "shell/masters/MasterDescription.h"
#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::shell {

class TrptMasterList : public report::Report {
  public:
    // Opens master.reportSql on `db`; `master` must outlive the report.
    TrptMasterList(engine::Database& db, const MasterDescription& master, bool paperIsA4);

    engine::Query qryMaster;

  private:
    report::DatasetReportData rows_;
};

// The File | Print command of a master list: checks for a printer, then shows
// the report in a preview window (which owns and frees it). False when refused.
bool previewMasterList(const MasterDescription& master);

}  // namespace vorlix::shell
