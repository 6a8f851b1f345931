// Receipt costs: see ReceiptCost.h.
#include "inventory/receipts/ReceiptCost.h"

#include "shell/services/Rounding.h"

#include <cmath>

namespace vorlix::inventory {

namespace {

// Computes the costs for receipt posting without storing anything: homeUnitCost converts a line's
// cost, and weightedAverageCost blends the result with the stock on hand, both from figures the
// caller passes in.
constexpr double kNothing = 0.000001;  // quantities and costs at or below this count as none

double round4(double x) {
    return std::nearbyint(x * 1e4) / 1e4;
}  // ties to even

}  // namespace

double homeUnitCost(double unitCost, double exchangeRate) {
    if (exchangeRate == 0 || exchangeRate == 1)
        return unitCost;
    return round4(shell::RoundCents(unitCost * exchangeRate));
}

std::optional<double> weightedAverageCost(double wgtAvgCost, double oldQty, double quantity,
                                          double unitCost) {
    const double newQty = oldQty + quantity;
    if (newQty <= kNothing)
        return std::nullopt;
    // With no stock or no cost to blend with, the received cost becomes the average.
    if (oldQty <= kNothing || wgtAvgCost <= kNothing)
        return unitCost;
    const double oldValue = round4(wgtAvgCost * oldQty);
    const double newValue = round4(quantity * unitCost + oldValue);
    if (newValue <= 0)
        return std::nullopt;
    // With 4 on hand at 1.00 and 1 received at 2.00, (4 + 2) / 5 gives 1.20.
    return shell::RoundCents(newValue / newQty);
}

}  // namespace vorlix::inventory
