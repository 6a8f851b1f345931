// The printed vendor list ("Vendors"): the vendors exactly as the list
// window shows them (its order and filter), with number, name, phone and the
// notes, which take as many lines as they need.
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::payables {

class TrptVendors : public report::Report {
  public:
    // Opens its own vendor table in `shown`'s order and filter.
    explicit TrptVendors(const engine::Table& shown);

    engine::Table tblVendor;

  private:
    std::unique_ptr<report::DatasetReportData> data_;
};

}  // namespace vorlix::payables
