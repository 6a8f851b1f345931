// The general ledger: per ledger position with totals in the year, its
// balance at the start of the period, then its posted history lines of the
// period (or range) in period, date and voucher order with a running balance,
// and the period's debit and credit totals.
//
//   auto rpt = std::make_unique<TrptGeneralLedger>(db, paperIsA4());
//   rpt->GLPeriod = 3; rpt->GLYear = 2024; rpt->GLPeriodTo = 5; rpt->GLYearTo = 2024;
//   rpt->qryGLAccnt.sql[TrptGeneralLedger::kWhereLine] += conditions;
//   rpt->qryGLAccnt.setParam("SelectedGLYear", 2024);
//   rpt->tblGLHist.open(); rpt->openQuery();
//   TrptGeneralLedger::QuickReportPreview(std::move(rpt));
#pragma once

#include "engine/Currency.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "ledger_reports/reports/PositionLines.h"
#include "ledger_reports/reports/ScanReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::report {
class ReportLabel;
class TfrmPreview;
}  // namespace vorlix::report

namespace vorlix::ledger_reports {

class TrptGeneralLedger : public report::Report {
  public:
    explicit TrptGeneralLedger(engine::Database& db, bool paperIsA4 = false);
    ~TrptGeneralLedger() override;

    int GLPeriod = 1;
    int GLYear = 0;
    int GLPeriodTo = 0;  // 0: no range
    int GLYearTo = 0;    // used with a range only
    engine::Query qryGLAccnt;
    // Opens qryGLAccnt for the first generation, reading its rows once.
    void openQuery() { data_.openForRun(); }
    engine::Table tblGLHist;  // the whole history: the caller asks whether anything is posted
    report::ReportLabel* lblPeriod = nullptr;
    report::ReportLabel* lblSubaccounts = nullptr;

    static constexpr int kWhereLine = 10;

    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptGeneralLedger> report);

  private:
    void qryGLAccntCalcFields(engine::Dataset& row);
    void qryLinesCalcFields(engine::Dataset& row);
    void loadLines();
    void MasterBeforePrint();
    void HistoryBeforePrint();
    void HistoryFooterBeforePrint();
    void buildMaster();
    void buildHistory();
    void buildHistoryFooter();

    engine::Table tblVendor, tblCustomer;
    engine::Query qryLines_;  // the period's lines of every position, read once per generation
    ScanReportData data_;
    PositionLines history_;
    std::unique_ptr<report::ReportData> footerRow_;
    engine::Currency RunningBalance, debitTotal_, creditTotal_;
    bool linesPrinted_ = false;
    bool linesLoaded_ = false;
    report::ReportLabel* lblBalance = nullptr;
    report::ReportLabel* lblDebitTotal = nullptr;
    report::ReportLabel* lblCreditTotal = nullptr;
};

}  // namespace vorlix::ledger_reports
