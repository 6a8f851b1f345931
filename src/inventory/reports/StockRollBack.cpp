/*
 * Sorts history rows into the totals of one period and takes later rows back from today's
 * quantity.
 */
#include "inventory/reports/StockRollBack.h"

namespace vorlix::inventory {

double stockEffect(int transType, double quantity) {
    return transType == kSale || transType == kUsage ? -quantity : quantity;
}

PeriodSummary::PeriodSummary(double onHandToday, int year, int period)
    : year_(year), period_(period), closing_(onHandToday) {}

void PeriodSummary::add(const StockMovement& move) {
    // A later sale of 20 raises a closing balance of 100 to 120.
    if (move.year != year_ || move.period != period_) {
        closing_ -= stockEffect(move.transType, move.quantity);  // later: back to the period's end
        return;
    }
    switch (move.transType) {
        case kPOReceipt:
        case kMfgReceipt:
            receipts_ += move.quantity;
            break;
        case kSale:
        case kUsage:
            sales_ += move.quantity;
            break;
        // Unknown codes count as adjustments, with the sign stockEffect gives them, so the opening
        // balance still works out.
        default:
            adjustments_ += move.quantity;
            break;
    }
}

}  // namespace vorlix::inventory
