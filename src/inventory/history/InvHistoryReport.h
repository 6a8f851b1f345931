// The printed inventory history: the rows of the history window under its
// filter, newest first, landscape, with period, date, item, type, quantity,
// unit cost, warehouse and the transaction's text; no totals.
//
//   auto rpt = std::make_unique<TrptInvHistory>(db, paperIsA4());
//   rpt->openWith(window.qryIHist.sql);
//   TrptInvHistory::QuickReportPreview(std::move(rpt));   // the preview frees it
#pragma once

#include "engine/Query.h"
#include "report/DatasetReportData.h"
#include "report/Report.h"

#include <memory>

namespace vorlix::report {
class TfrmPreview;
}

namespace vorlix::inventory {

class TrptInvHistory : public report::Report {
  public:
    TrptInvHistory(engine::Database& db, bool paperIsA4);

    engine::Query qryIHist;

    // Opens the query on the window's whole text (its filter with it). Throws
    // the engine's error when it refuses the text.
    void openWith(const QStringList& sql);

    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptInvHistory> report);

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::inventory
