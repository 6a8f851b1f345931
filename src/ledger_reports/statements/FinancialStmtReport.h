// The printed financial statement: one statement definition for a fiscal year
// and period in one of the column formats, optionally limited to
// sub-accounts, optionally with a grey row per ledger position under each
// detail line.
//
//   auto rpt = std::make_unique<TrptFinancialStmt>(db, paperIsA4());
//   rpt->StmtID = 0; rpt->GLYear = 2024; rpt->GLPeriod = 3; ...; rpt->ColumnFormat = format;
//   rpt->PrepareReport();                 // engine errors reach the caller
//   TrptFinancialStmt::QuickReportPreview(std::move(rpt));
#pragma once

#include "ledger_reports/statements/StatementAmounts.h"
#include "ledger_reports/statements/StatementColumns.h"
#include "ledger_reports/statements/StatementDefinition.h"
#include "ledger_reports/statements/StatementLineData.h"
#include "report/engine/Report.h"

#include <memory>
#include <vector>

namespace vorlix::engine {
class Table;
}

namespace vorlix::report {
class ReportDataField;
class ReportLabel;
class ReportLine;
class ReportMemo;
class TfrmPreview;
}  // namespace vorlix::report

namespace vorlix::ledger_reports {

class TrptFinancialStmt : public report::Report {
  public:
    explicit TrptFinancialStmt(engine::Database& db, bool paperIsA4 = false);
    ~TrptFinancialStmt() override;

    // Set before PrepareReport.
    int StmtID = 0;
    int GLYear = 0;
    int GLPeriod = 1;
    int GLPeriodTo = 0;                                           // 0: no range
    int SubAccount1ID = 0, SubAccount2ID = 0, SubAccount3ID = 0;  // 0: no filter on that list
    bool AutoForex = false;  // read the revalued memory copy of the ledger totals
    bool AccountDetailOn = false;
    QString StmtTitle;
    QString ColumnFormat;             // translated, as stored
    StatementTables statementTables;  // the memory copies for the standard statements

    // Title texts the caller sets directly.
    report::ReportLabel* lblSubaccounts = nullptr;
    report::ReportMemo* memoNotes = nullptr;

    // Once, after the fields are set: revalues the memory copy of the ledger
    // (AutoForex), reads the statement, applies the Period To rule and sets the
    // title, period text and columns. The memory tables it reads stay open, and
    // so cannot be dropped, until the report is freed. Engine errors reach the caller.
    void PrepareReport();

    // Shows the report in a new preview window, which frees it when it closes.
    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptFinancialStmt> report);

    const std::array<StatementColumn, 6>& columns() const { return columns_; }

  private:
    struct Column {
        report::ReportLabel* heading1 = nullptr;
        report::ReportLabel* heading2 = nullptr;
        report::ReportLine* rule = nullptr;
        report::ReportDataField* amount = nullptr;
        report::ReportLabel* accountAmount = nullptr;
    };

    void buildTitle();
    void buildColumnHeader();
    void buildDetail();
    void buildAccountDetail();
    void buildPageFooter();
    void assignColumns();
    void holdMemoryTables(const QStringList& sqlNames);
    void TitleBeforePrint(report::ReportBand& band);
    void DetailBeforePrint(report::ReportBand& band);
    void AccountDetailBeforePrint(report::ReportBand& band, bool& print);

    engine::Database& db_;
    StatementDefinition definition_;
    std::unique_ptr<StatementLineData> lines_;
    std::array<StatementColumn, 6> columns_;
    report::ReportLabel* reportTitle_ = nullptr;
    report::ReportLabel* lblPeriod = nullptr;
    report::ReportLabel* lblCompanyName = nullptr;
    report::ReportDataField* txtLineHeading = nullptr;
    report::ReportLabel* lblGLAccountwSubs = nullptr;
    std::array<Column, 6> column_;
    std::vector<std::unique_ptr<engine::Table>> heldTables_;  // memory tables the preview reads
};

}  // namespace vorlix::ledger_reports
