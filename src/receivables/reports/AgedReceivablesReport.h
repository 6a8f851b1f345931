// The aged receivables: what customers owe as of a date, aged into Current,
// Over 30, Over 60 and Over 90 and converted at the currencies' current rates.
// TrptAgedTrialBalance lists every open invoice under its customer,
// TrptAgedReceivablesSummary one line per customer. The selection's
// conditions are appended to the WHERE line before the query opens.
//
//   TrptAgedTrialBalance rpt(db, paperIsA4);
//   rpt.AsOfDate = date;  rpt.MinOwing = ...;  rpt.MinDays = ...;
//   rpt.qryARInv.sql[kAgingWhereLine] += " AND (I.Posted = true)";
//   rpt.openQuery();   // throws the engine's error
#pragma once

#include "engine/Query.h"
#include "receivables/reports/AgingQueries.h"
#include "receivables/reports/AgingRules.h"
#include "receivables/reports/PreviousRowData.h"
#include "report/engine/Report.h"

#include <optional>
#include <vector>

namespace vorlix::report {
class ReportElement;
class ReportLabel;
class ReportSum;
}  // namespace vorlix::report

namespace vorlix::receivables {

class AgedReceivablesReport : public report::Report {
  public:
    engine::Query qryARInv;
    QDate AsOfDate;
    Currency MinOwing;
    int MinDays = 0;

    report::ReportLabel *lblAsOf = nullptr, *lblSelection = nullptr, *lblSelection2 = nullptr;
    report::ReportLabel* lblReportTotal = nullptr;

    // Binds the as-of date, writes its caption and opens the query.
    void openQuery();

  protected:
    AgedReceivablesReport(engine::Database& db, AgingLayout layout, bool paperIsA4);

  private:
    void buildFrame(bool paperIsA4);
    void buildFooter(report::ReportBand& footer);
    void buildSummary();
    void prepareFooter(report::ReportBand& footer, bool& print);
    // Whether the current row's customer passes the minimums, worked out once per customer.
    bool qualifies();
    bool customerPasses(qint64 customerId);
    report::ReportSum& addSum(report::ReportBand& band, double left, double top, const char* field,
                              bool resetAfterPrint);

    engine::Database& db_;
    AgingLayout layout_;
    PreviousRowData data_;
    CustomerOwing customerOwing_;
    std::optional<qint64> customerId_;
    bool qualified_ = true;
    bool domestic_ = false;

    struct FooterLine {
        report::ReportLabel* caption = nullptr;
        std::vector<report::ReportElement*> values;
    };
    FooterLine domesticLine_, creditLine_;
    report::ReportSum* customerOwingSum_ = nullptr;
};

class TrptAgedTrialBalance : public AgedReceivablesReport {
  public:
    TrptAgedTrialBalance(engine::Database& db, bool paperIsA4)
        : AgedReceivablesReport(db, AgingLayout::Detailed, paperIsA4) {}
};

class TrptAgedReceivablesSummary : public AgedReceivablesReport {
  public:
    TrptAgedReceivablesSummary(engine::Database& db, bool paperIsA4)
        : AgedReceivablesReport(db, AgingLayout::Summary, paperIsA4) {}
};

}  // namespace vorlix::receivables
