// The printed list of the chart: the main accounts exactly as the list window
// shows them (its order and filter), with number, name, type and notes; or one
// sub-account list in its current order with number and name only.
#pragma once

#include "ledger/accounts/ChartList.h"
#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::ledger {

class TrptGLAccounts : public report::Report {
public:
    // Main accounts: the report opens its own table in `shown`'s order and filter.
    // Sub-account list n: the report reads `shown` itself, which must outlive it.
    TrptGLAccounts(const ChartList& list, engine::Table& shown);

    engine::Table tblGLAccnt;

private:
    std::unique_ptr<report::DatasetReportData> data_;
};

}  // namespace vorlix::ledger
