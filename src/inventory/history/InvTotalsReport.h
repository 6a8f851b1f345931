// The printed inventory totals: the lines of the totals window in its filter
// and sort order (its whole query text), portrait, with item number,
// description, warehouse and quantity on hand; printed even when empty.
//
//   auto rpt = std::make_unique<TrptInvTotals>(db, paperIsA4());
//   rpt->openWith(window.qryIBalance.sql);
//   TrptInvTotals::QuickReportPreview(std::move(rpt));   // the preview frees it
#pragma once

#include "engine/Query.h"
#include "report/DatasetReportData.h"
#include "report/Report.h"

#include <QStringList>
#include <memory>

namespace vorlix::report {
class TfrmPreview;
}

namespace vorlix::inventory {

class TrptInvTotals : public report::Report {
  public:
    TrptInvTotals(engine::Database& db, bool paperIsA4);

    engine::Query qryIBalance;

    // Throws the engine's error when it refuses the text.
    void openWith(const QStringList& sql);

    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptInvTotals> report);

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::inventory
