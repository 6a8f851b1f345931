/*
 * Converts between budget amounts and slider positions in integer ten-thousandths, so no
 * floating-point error creeps in. Amounts are first turned to the account's natural direction,
 * which lets the scale and both conversions work on non-negative numbers; amountAtPosition turns
 * the sign back at the end.
 */
#include "ledger/budget/GLBudgetSliders.h"

#include "ledger/accounts/AccountTypes.h"

#include <cstdint>

namespace vorlix::ledger {
namespace {

using engine::Currency;

// numerator / denominator for non-negative operands, an exact half going to the even neighbour.
std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    const std::int64_t twiceRemainder = 2 * (numerator % denominator);
    // Comparing twice the remainder avoids a fraction: 5 / 2 stays at 2, 7 / 2 goes up to 4.
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

Currency whole(std::int64_t amount) {
    return Currency::fromUnits(amount * 10000);
}

}  // namespace

bool debitNatural(int accountType) {
    return accountType == Asset || accountType == Expense;
}

Currency naturalAmount(Currency amount, int accountType) {
    return debitNatural(accountType) ? amount : -amount;
}

Currency trackBarScale(Currency largest) {
    // 1.5 x M, an exact half of the fourth decimal rounded up (M is never negative here).
    const std::int64_t e = (largest.units() * 3 + 1) / 2;
    // The comparison is strict: a largest amount of 2,000 gives E = 3,000 and scale 4,000, while E
    // of exactly 100,000 falls through to 200,000.
    for (const std::int64_t step : {2000, 4000, 10000, 20000, 40000, 100000})
        if (e < whole(step).units())
            return whole(step);
    return whole((e / whole(100000).units() + 1) * 100000);
}

int trackBarPosition(Currency amount, Currency scale, int accountType) {
    const Currency v = naturalAmount(amount, accountType);
    if (scale.units() <= 0 || v.units() <= 0)
        return 0;
    if (v > scale)
        return kTrackBarMax;
    // At scale 4,000 an amount of 1 gives 2.5 and so position 2; an amount of 3 gives 7.5 and so
    // 8.
    return int(divideHalfEven(v.units() * kTrackBarMax, scale.units()));
}

Currency amountAtPosition(int position, Currency scale, int accountType) {
    if (scale.units() <= 0)
        return Currency();
    const Currency amount =
        Currency::fromUnits(divideHalfEven(std::int64_t(position) * scale.units(), kTrackBarMax));
    return naturalAmount(amount, accountType);
}

}  // namespace vorlix::ledger
