// The printed list of adjustments: the rows of the adjustments list under its
// filter, latest period first, one line per adjustment with period, date,
// description, warehouses and the posted flag. Printed even when empty.
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::inventory {

class TrptInvAdjustments : public report::Report {
  public:
    // Opens its own table with `list`'s filter text and filtered flag. Throws
    // engine::EngineError when the table cannot be opened.
    TrptInvAdjustments(const engine::Table& list, bool paperIsA4);

    engine::Table tblIAdjust;

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::inventory
