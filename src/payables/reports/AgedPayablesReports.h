// The aged payables reports: every invoice still owing as of a date with its
// age and age column, by vendor (TrptAgedPayables), or only the vendor totals
// (TrptAgedPayablesSummary). Vendor totals are in the vendor's currency, with
// a domestic line when the currency has a rate; the report totals are domestic.
//
//   auto rpt = std::make_unique<TrptAgedPayables>(db, paperIsA4);
//   rpt->select(inputs);      // as-of date, currency, vendor
//   rpt->qryAPInv.open();
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <QDate>
#include <memory>

namespace vorlix::report {
class ReportLabel;
}

namespace vorlix::payables {

struct APReportInputs;

class AgedPayablesReport : public report::Report {
  public:
    engine::Query qryAPInv;
    QDate AsOfDate;
    report::ReportLabel* lblAsOf = nullptr;
    report::ReportLabel* lblSelection = nullptr;

    // The wizard's part: as-of date, query lines, parameter and labels.
    void select(const APReportInputs& in);

  protected:
    AgedPayablesReport(engine::Database& db, bool paperIsA4, bool summary);

  private:
    void buildVendorFooter();
    void buildSummary();

    bool summary_;
    bool domesticPrinted_ = false;
    std::shared_ptr<QDate> asOf_;
    report::DatasetReportData data_;
};

class TrptAgedPayables : public AgedPayablesReport {
  public:
    explicit TrptAgedPayables(engine::Database& db, bool paperIsA4 = false);
};

class TrptAgedPayablesSummary : public AgedPayablesReport {
  public:
    explicit TrptAgedPayablesSummary(engine::Database& db, bool paperIsA4 = false);
};

}  // namespace vorlix::payables
