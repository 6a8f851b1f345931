// Open payables: every invoice whose stored balance is not zero, posted or
// not, by vendor, with vendor totals (and their domestic line) and the
// report's domestic total.
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::report {
class ReportLabel;
}

namespace vorlix::payables {

struct APReportInputs;

class TrptOpenPayables : public report::Report {
  public:
    explicit TrptOpenPayables(engine::Database& db, bool paperIsA4 = false);

    engine::Query qryAPInv;
    report::ReportLabel* lblSelection = nullptr;

    // The wizard's part: currency and vendor conditions and the selection label.
    void select(const APReportInputs& in);

  private:
    void buildBands();

    bool domesticPrinted_ = false;
    report::DatasetReportData data_;
};

}  // namespace vorlix::payables
