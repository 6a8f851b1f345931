// AP history: the invoices and payments of a selection together, by vendor
// and date (a vendor's invoices before its payments on one day), with the
// count and sum of each kind at the end.
#pragma once

#include "engine/Currency.h"
#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::report {
class ReportLabel;
}

namespace vorlix::payables {

struct APReportInputs;

class TrptAPHistory : public report::Report {
  public:
    explicit TrptAPHistory(engine::Database& db, bool paperIsA4 = false);

    engine::Query qryAPHistory;
    report::ReportLabel* lblPeriod = nullptr;
    report::ReportLabel* lblSelection = nullptr;

    // The wizard's part: both selection lines, the date parameters and the labels.
    void select(const APReportInputs& in);

  private:
    void buildBands();

    struct Tally {
        int count = 0;
        engine::Currency sum;
    };
    Tally invoices_, payments_;
    report::DatasetReportData data_;
};

// "3 invoices   1,234.00", or "0 invoices" when there are none.
QString historyTotalLine(int count, engine::Currency sum, const QString& kind);

}  // namespace vorlix::payables
