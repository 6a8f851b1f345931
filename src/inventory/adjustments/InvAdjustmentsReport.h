// The printed list of adjustments: the rows of the adjustments list under its
// filter, latest period first, one line per adjustment with period, date,
// description, warehouses and the posted flag. Printed even when empty.
//
//   auto rpt = std::make_unique<TrptInvAdjustments>(list.tblIAdjust, paperIsA4());
//   TrptInvAdjustments::QuickReportPreview(std::move(rpt));   // the preview frees it
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::report {
class TfrmPreview;
}

namespace vorlix::inventory {

class TrptInvAdjustments : public report::Report {
  public:
    // Opens its own table with `list`'s filter text and filtered flag. Throws
    // engine::EngineError when the table cannot be opened.
    TrptInvAdjustments(const engine::Table& list, bool paperIsA4);

    engine::Table tblIAdjust;

    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptInvAdjustments> report);

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::inventory
