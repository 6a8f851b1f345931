// The cheque register: every numbered cheque payment, posted or not, voided
// ones with their amount, by bank with bank totals and a report total.
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::report {
class ReportLabel;
}

namespace vorlix::payables {

struct APReportInputs;

// "Check Register" for a user in the United States, else "Cheque Register".
QString chequeRegisterTitle();

class TrptChequeRegister : public report::Report {
  public:
    explicit TrptChequeRegister(engine::Database& db, bool paperIsA4 = false);

    engine::Query qryAPCheq;
    report::ReportLabel* lblPeriod = nullptr;
    report::ReportLabel* lblSelection = nullptr;

    // The wizard's part: the selection line, its date parameters and the labels.
    void select(const APReportInputs& in);

  private:
    void buildBands();

    report::DatasetReportData data_;
};

}  // namespace vorlix::payables
