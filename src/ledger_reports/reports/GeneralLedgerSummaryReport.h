// The general ledger summary: per ledger position with totals in the year,
// the balance at the start of the period (or range), the debits and credits
// posted in it and the closing balance, then the report totals.
//
//   auto rpt = std::make_unique<TrptGeneralLedgerSummary>(db, paperIsA4());
//   rpt->GLPeriod = 2;
//   rpt->qryGLAccnt.sql[TrptGeneralLedgerSummary::kWhereLine] += conditions;
//   rpt->qryGLAccnt.setParam("GLYear", 2024); ... "GLPeriod", "GLYearTo", "GLPeriodTo", "SelectedGLYear"
//   rpt->openQuery();
//   TrptGeneralLedgerSummary::QuickReportPreview(std::move(rpt));
#pragma once

#include "engine/Query.h"
#include "ledger_reports/reports/ScanReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::report {
class ReportLabel;
class TfrmPreview;
}  // namespace vorlix::report

namespace vorlix::ledger_reports {

class TrptGeneralLedgerSummary : public report::Report {
  public:
    explicit TrptGeneralLedgerSummary(engine::Database& db, bool paperIsA4 = false);
    ~TrptGeneralLedgerSummary() override;

    int GLPeriod = 1;  // the opening balance is taken at its start
    engine::Query qryGLAccnt;
    // Opens qryGLAccnt for the first generation, reading its rows once.
    void openQuery() { data_.openForRun(); }
    report::ReportLabel* lblPeriod = nullptr;
    report::ReportLabel* lblSubaccounts = nullptr;

    static constexpr int kWhereLine = 13;

    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptGeneralLedgerSummary> report);

  private:
    void qryGLAccntCalcFields(engine::Dataset& row);
    void buildDetail();
    void buildSummary();

    ScanReportData data_;
};

}  // namespace vorlix::ledger_reports
