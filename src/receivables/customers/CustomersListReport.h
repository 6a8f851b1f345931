// The printed customers list ("Customers"): the customers exactly as the list
// window shows them (its order and filter), with number, name, phone and the
// notes, which take as many lines as they need.
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::receivables {

class TrptCustomers : public report::Report {
  public:
    // Opens its own customer table in `shown`'s order and filter.
    explicit TrptCustomers(const engine::Table& shown);

    engine::Table tblCustomer;

  private:
    std::unique_ptr<report::DatasetReportData> data_;
};

}  // namespace vorlix::receivables
