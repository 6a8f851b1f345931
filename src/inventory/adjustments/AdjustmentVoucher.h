// The voucher lines of one inventory adjustment: each line whose item has both
// a COGS and an inventory account is valued at the item's weighted-average cost
// (costing method 1) or its standard cost (any other method, or no type),
// rounded to cents half away from zero, and gives a pair of lines: COGS
// credited and inventory debited by that amount (the reverse for a negative
// quantity). Lines valued at 0 give nothing.
#pragma once

#include "engine/Currency.h"

#include <QVariant>
#include <array>
#include <vector>

namespace vorlix::inventory {

// GLAccountID, SubAccount1ID..SubAccount3ID; Null where unused.
using AccountKey = std::array<QVariant, 4>;

// One stored line of an adjustment with what its item gives posting.
struct AdjustmentLine {
    QVariant itemId;
    double quantity = 0;  // an empty quantity counts as 0
    bool itemFound = false;
    int costingMethod = 0;
    engine::Currency wgtAvgCost, standardCost;
    AccountKey cogs, inventory;
};

struct AdjustmentVoucherLine {
    int seq = 0;
    AccountKey account;
    engine::Currency amount;
};

struct AdjustmentVoucher {
    std::vector<AdjustmentVoucherLine> lines;  // Seq 1, 2, 3 ... in pairs
    engine::Currency total;                    // the debits: the voucher's JVAmount
};

AdjustmentVoucher adjustmentVoucher(const std::vector<AdjustmentLine>& lines);

}  // namespace vorlix::inventory
