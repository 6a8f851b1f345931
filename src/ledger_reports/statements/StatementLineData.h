// The rows the statement report prints: the statement's lines in print order,
// each with the figures StatementAmounts computes when the row is reached
// (the line's thirteen values by their field names, and its account detail).
// The ledger is read when the report starts over its rows (first()), so that
// each generation prints the ledger as it then is.
#pragma once

#include "ledger_reports/statements/StatementAmounts.h"
#include "report/engine/ReportData.h"

#include <memory>

namespace vorlix::ledger_reports {

class StatementLineData : public report::ReportData {
  public:
    // `db` and `definition` must outlive this object. Figures use the period values set below.
    StatementLineData(engine::Database& db, const StatementDefinition& definition,
                      StatementAmounts::Options options);

    int period = 1;
    int periodTo = 0;

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override;
    // "StmtID", "Seq", "LineNo", "LineHeading", "LineType" and the value names
    // (a Currency, or Null when the line has no such value).
    QVariant value(const QString& fieldName) const override;

    // REQUIRES: a current row.
    const StatementLine& line() const;
    const LineFigures& figures() const { return figures_; }
    // The current line's type, recognised once per row.
    LineType lineType() const { return type_; }

  private:
    void calculate();

    engine::Database& db_;
    const StatementDefinition& definition_;
    StatementAmounts::Options options_;
    std::unique_ptr<StatementAmounts> amounts_;
    size_t row_ = 0;
    bool eof_ = true;
    LineFigures figures_;
    LineType type_ = LineType::Unknown;
};

}  // namespace vorlix::ledger_reports
