// The printed GL history: the rows the history window shows, in its
// condition, order and row limit, with period, date, voucher number, source,
// description, amount and account key and names, and the total of the amounts.
//
//   auto rpt = std::make_unique<TrptGLHistory>(db, paperIsA4);
//   rpt->openWith(history.qryGLHist.sql);
//   TrptGLHistory::QuickReportPreview(std::move(rpt));   // the preview owns and frees it
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <QStringList>
#include <memory>

namespace vorlix::report {
class TfrmPreview;
}

namespace vorlix::ledger {

class TrptGLHistory : public report::Report {
  public:
    explicit TrptGLHistory(engine::Database& db, bool paperIsA4 = false);

    engine::Query qryGLHist;

    // Opens the query on the window's whole text (all thirteen lines). Throws
    // the engine's error when it refuses the text; the report then has no rows.
    void openWith(const QStringList& sql);

    // Shows the report in a new preview window, which frees it when it closes.
    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptGLHistory> report);

  private:
    void buildColumns();
    void buildSummary();

    report::DatasetReportData data_;
};

}  // namespace vorlix::ledger
