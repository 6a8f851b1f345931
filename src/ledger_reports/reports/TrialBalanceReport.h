// The trial balance: per ledger position with totals or a budget in the year,
// the actual and budget change of a period (or range) and the balances at its
// end, then the report totals.
//
//   auto rpt = std::make_unique<TrptTrialBalance>(db, paperIsA4());
//   rpt->GLPeriod = 3; rpt->GLPeriodTo = 5;
//   rpt->qryGLAccnt.sql[10] += conditions; ...   // lines 10 (a.) and 21 (b.)
//   rpt->qryGLAccnt.setParam("SelectedGLYear1", 2024); ... "SelectedGLYear2"
//   rpt->openQuery();
//   TrptTrialBalance::QuickReportPreview(std::move(rpt));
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

class TrptTrialBalance : public report::Report {
  public:
    explicit TrptTrialBalance(engine::Database& db, bool paperIsA4 = false);
    ~TrptTrialBalance() override;

    int GLPeriod = 1;
    int GLPeriodTo = 0;  // 0 or less: no range
    engine::Query qryGLAccnt;
    // Opens qryGLAccnt for the first generation, reading its rows once.
    void openQuery() { data_.openForRun(); }
    report::ReportLabel* lblPeriod = nullptr;
    report::ReportLabel* lblSubaccounts = nullptr;

    static constexpr int kActualWhereLine = 10, kBudgetWhereLine = 21;

    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptTrialBalance> report);

  private:
    void qryGLAccntCalcFields(engine::Dataset& row);
    void buildGroup();
    void buildSummary();

    ScanReportData data_;
};

}  // namespace vorlix::ledger_reports
