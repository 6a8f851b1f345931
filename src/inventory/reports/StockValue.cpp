/*
 * Picks an item's unit cost and turns it into a rounded stock value.
 */
#include "inventory/reports/StockValue.h"

#include "shell/services/Rounding.h"

namespace vorlix::inventory {

engine::Currency unitCostOf(const QVariant& costingMethod, engine::Currency standardCost,
                            engine::Currency wgtAvgCost) {
    // The Null test sends items without a method to the average cost.
    const bool standard = !costingMethod.isNull() && costingMethod.toInt() == kStandardCosting;
    return standard ? standardCost : wgtAvgCost;
}

engine::Currency stockValue(engine::Currency unitCost, double quantity) {
    // For example, 1.25 x 2.5 = 3.125 becomes 3.13.
    return shell::RoundCentsCurrency(unitCost.toDouble() * quantity);
}

}  // namespace vorlix::inventory
