// A two-page invoice list on A4: the list frame, one group per customer with
// its total, and a grand total. Customers Alpha (10 rows of 10.50 .. 105.00),
// Beta (10 rows of 1000.00) and Gamma (-50.00, 20.125, 30.00); Gamma's last
// two rows fall on page 2.
#pragma once

#include "MemoryReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::report::testing {

class FixtureReport : public Report {
  public:
    FixtureReport();

    MemoryReportData rows;
};

}  // namespace vorlix::report::testing
