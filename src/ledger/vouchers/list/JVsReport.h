// The printed list of journal vouchers: the rows of the JV list window in its
// order and under its filter, one line per voucher with period, number,
// source, date, description, amount and the posted flag. Printed even when
// the list is empty.
//
//   auto rpt = std::make_unique<TrptJVs>(list.tblJV, paperIsA4());
//   // a preview window shows it and frees it when it closes
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::ledger {

class TrptJVs : public report::Report {
  public:
    // Opens the report's own read-only table over "JV.DAT" with `list`'s index
    // name, filter text and filtered flag. Throws engine::EngineError when the
    // table cannot be opened. `list` is only read here.
    TrptJVs(const engine::Table& list, bool paperIsA4);

    engine::Table tblJV;

  private:
    void buildColumns();

    report::DatasetReportData data_;
};

}  // namespace vorlix::ledger
