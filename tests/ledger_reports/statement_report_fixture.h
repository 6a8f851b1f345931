// A company with two bank accounts and a sales account with sub-accounts, and
// a statement report over it generated to text.
#pragma once

#include "ledger_reports/statements/FinancialStmtReport.h"
#include "report/engine/ReportGenerator.h"
#include "statement_fixture.h"

#include <memory>

namespace vorlix::ledger_reports::test {

class StatementReportTest : public StatementTest {
  protected:
    static constexpr int kYear = 2024;

    void SetUp() override {
        append("Company", {});
        account(1, "110", "Bank");
        account(2, "111", "Cash");
        account(3, "400", "Sales", 3);
        // Bank: 1000 opening, 10 a period; cash: 500 opening, 1 a period;
        // last year bank 50 in period 12 only.
        actual(1, kYear, {1000, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
        actual(2, kYear, {500, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        actual(1, kYear - 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50});
        subAccount(1, 10, "10", "North");
        subAccount(3, 30, "30", "Retail");
        actual(3, kYear, {0, -200, -300}, {10, QVariant(), 30});
    }

    std::unique_ptr<TrptFinancialStmt> report(const QString& format, int period, int periodTo = 0) {
        auto rpt = std::make_unique<TrptFinancialStmt>(db());
        rpt->StmtID = 0;
        rpt->StmtTitle = "Statement";
        rpt->GLYear = kYear;
        rpt->GLPeriod = period;
        rpt->GLPeriodTo = periodTo;
        rpt->ColumnFormat = format;
        return rpt;
    }

    const report::ReportDocument& generate(TrptFinancialStmt& rpt) {
        rpt.PrepareReport();
        generator_ =
            std::make_unique<report::ReportGenerator>(rpt, QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        generator_->run();
        return generator_->document();
    }

    QString text(TrptFinancialStmt& rpt) { return generate(rpt).pageText(0); }

  private:
    std::unique_ptr<report::ReportGenerator> generator_;
};

}  // namespace vorlix::ledger_reports::test
