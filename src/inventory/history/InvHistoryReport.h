// The printed inventory history: the rows of the history window under its
// filter, newest first, landscape, with period, date, item, type, quantity,
// unit cost, warehouse and the transaction's text; no totals.
//
//   auto rpt = std::make_unique<TrptInvHistory>(window.tblIHist, paperIsA4());
//   TrptInvHistory::QuickReportPreview(std::move(rpt));   // the preview frees it
#pragma once

#include "engine/Table.h"
#include "inventory/history/InvHistoryRows.h"
#include "report/DatasetReportData.h"
#include "report/Report.h"

#include <memory>

namespace vorlix::report {
class TfrmPreview;
}

namespace vorlix::inventory {

class TrptInvHistory : public report::Report {
  public:
    // Opens its own table with `list`'s filter text and filtered flag. Throws
    // engine::EngineError when the table cannot be opened.
    TrptInvHistory(const engine::Table& list, bool paperIsA4);

    InvHistoryNames names;
    engine::Table tblIHist;

    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptInvHistory> report);

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::inventory
