// Valuing an adjustment's lines: see AdjustmentVoucher.h.
#include "inventory/adjustments/AdjustmentVoucher.h"

#include "shell/services/Rounding.h"

namespace vorlix::inventory {

namespace {

constexpr int kWeightedAverage = 1;

// Only the first element, the GL account, decides; empty subaccounts do not matter.
bool hasAccount(const AccountKey& key) {
    return !key[0].isNull() && key[0].toLongLong() != 0;
}

}  // namespace

AdjustmentVoucher adjustmentVoucher(const std::vector<AdjustmentLine>& lines) {
    AdjustmentVoucher voucher;
    for (const AdjustmentLine& line : lines) {
        // Both accounts are needed, since half a pair would leave the voucher out of balance.
        if (!line.itemFound || !hasAccount(line.cogs) || !hasAccount(line.inventory))
            continue;
        const engine::Currency cost =
            line.costingMethod == kWeightedAverage ? line.wgtAvgCost : line.standardCost;
        // Cost 2.50 and quantity -4 give -10.00: COGS gets +10.00, inventory -10.00, and the total
        // grows by 10.00.
        const engine::Currency amount = shell::RoundCentsCurrency(cost.toDouble() * line.quantity);
        if (amount == engine::Currency())
            continue;
        // Read before either push: sizes 0 and 2 give Seq 1, 2 and 3, 4.
        const int seq = int(voucher.lines.size());
        voucher.lines.push_back({seq + 1, line.cogs, -amount});
        voucher.lines.push_back({seq + 2, line.inventory, amount});
        voucher.total += amount > engine::Currency() ? amount : -amount;
    }
    return voucher;
}

}  // namespace vorlix::inventory
