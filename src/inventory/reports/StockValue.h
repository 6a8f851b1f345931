// The value of stock on hand as the valuation reports print it: the item's
// unit cost by its type's costing method, times the quantity, in cents.
#pragma once

#include "engine/Currency.h"

#include <QVariant>

namespace vorlix::inventory {

// The costing method of item types that value stock at standard cost.
inline constexpr int kStandardCosting = 2;

// StandardCost for a standard-cost type, else (weighted average, no type: a
// Null method) WgtAvgCost.
engine::Currency unitCostOf(const QVariant& costingMethod, engine::Currency standardCost,
                            engine::Currency wgtAvgCost);

// unitCost x quantity rounded half away from zero to cents.
engine::Currency stockValue(engine::Currency unitCost, double quantity);

}  // namespace vorlix::inventory
