// The printed sales history: the rows of the history window in its order and
// limit (the window's whole statement and dates), landscape, with period,
// date, invoice, customer, item, quantity, price, amounts and profit, and the
// totals of those rows; an empty history prints no totals line.
//
//   auto rpt = std::make_unique<TrptSalesHistory>(db, paperIsA4());
//   rpt->openWith(window.qryARInvDet);
//   TrptSalesHistory::QuickReportPreview(std::move(rpt));   // the preview frees it
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::report {
class TfrmPreview;
}

namespace vorlix::sales {

class TrptSalesHistory : public report::Report {
  public:
    TrptSalesHistory(engine::Database& db, bool paperIsA4);

    engine::Query qryARInvDet;

    // Opens the query on the browser's statement and date parameters. Throws
    // the engine's error when it refuses them.
    void openWith(const engine::Query& browsed);

    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptSalesHistory> report);

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::sales
