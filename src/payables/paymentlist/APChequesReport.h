// The printed AP payment list: the list's rows in its order and under its
// filter, one line per payment, and "Report Total:" with the sum of the
// amounts (not printed when the list is empty).
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::payables {

class TrptAPCheques : public report::Report {
  public:
    // Opens its own table with `list`'s index, filter text and filtered flag;
    // titled "AP Payments (Outstanding)" in the Outstanding view.
    // Throws engine::EngineError when the table cannot be opened.
    TrptAPCheques(const engine::Table& list, bool paperIsA4, bool outstanding);

    engine::Table tblVendor;
    engine::Table tblAPCheq;

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::payables
