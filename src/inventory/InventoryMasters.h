// The three small masters of inventory told as data for the master family:
// item types (with their stock flag, costing method and non-sales flag), item
// subtypes (each of one type) and warehouses.
#pragma once

#include "shell/masters/MasterDescription.h"

namespace vorlix::inventory {

enum CostingMethodCode { WeightedAverage = 1, Standard = 2 };

const shell::MasterDescription& itemTypeMaster();
const shell::MasterDescription& itemSubtypeMaster();
const shell::MasterDescription& warehouseMaster();

}  // namespace vorlix::inventory
