// AR history: the posted invoices and the payments (posted or not) of a
// selection together, by customer and date (a customer's invoices before its
// payments on one day), with the count and totals of each kind at the end.
//
//   TrptARHistory rpt(db, paperIsA4);
//   rpt.select(inputs);   // both selection lines, their dates and the captions
//   rpt.qryARHistory.open();
#pragma once

#include "engine/Currency.h"
#include "engine/Query.h"
#include "report/engine/Report.h"
#include "report/engine/DatasetReportData.h"

namespace vorlix::report {
class ReportLabel;
}

namespace vorlix::receivables {

struct ARReportInputs;

class TrptARHistory : public report::Report {
  public:
    explicit TrptARHistory(engine::Database& db, bool paperIsA4 = false);

    engine::Query qryARHistory;
    report::ReportLabel* lblPeriod = nullptr;
    report::ReportLabel* lblSelection = nullptr;

    void select(const ARReportInputs& in);

  private:
    void buildBands();

    struct Tally {
        int count = 0;
        engine::Currency amount, discount, writeOff;
    };
    Tally invoices_, payments_;
    report::DatasetReportData data_;
};

// "2 invoices 1,500.00", or "0 invoices" when there are none.
QString arHistoryInvoiceTotal(int count, engine::Currency amount);
// "1 payments 245.00   Discount taken 5.00   Write-off 0.00", or "0 payments".
QString arHistoryPaymentTotal(int count, engine::Currency amount, engine::Currency discount,
                              engine::Currency writeOff);

}  // namespace vorlix::receivables
