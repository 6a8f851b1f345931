// The AR payments register: the rows of the payments list in its order and
// under its filter, one line per payment with date, paid by, reference,
// amount, customer, period, posted and reconciled, and "Report Total:" under
// the amounts when any payment is listed.
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::receivables {

class TrptARPayments : public report::Report {
  public:
    // Opens its own table with `list`'s index, filter text and filtered flag;
    // titled "AR Payments (Outstanding)" when `outstanding`. Throws
    // engine::EngineError when the table cannot be opened.
    TrptARPayments(const engine::Table& list, bool paperIsA4, bool outstanding);

    engine::Table tblARPmt;

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::receivables
