// The printed items list: the items exactly as the list window shows them (its
// order and filter), with number, description, price, tax letters and costs.
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::inventory {

class TrptItems : public report::Report {
public:
    // Opens its own item table in `shown`'s order and filter.
    explicit TrptItems(const engine::Table& shown);

    engine::Table tblItem;

private:
    std::unique_ptr<report::DatasetReportData> data_;
};

}  // namespace vorlix::inventory
