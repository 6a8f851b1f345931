// The money rules of receipt posting: a vendor's unit cost in the home
// currency and the weighted-average cost after a receipt line.
#pragma once

#include <optional>

namespace vorlix::inventory {

// The unit cost in the home currency: cents of cost x rate (half away from
// zero) when the rate is neither 0 nor 1, otherwise the cost itself.
double homeUnitCost(double unitCost, double exchangeRate);

// The item's new WgtAvgCost after receiving `quantity` at `unitCost` with
// `oldQty` on hand over all warehouses; nullopt leaves the cost unchanged.
std::optional<double> weightedAverageCost(double wgtAvgCost, double oldQty, double quantity, double unitCost);

}  // namespace vorlix::inventory
