/*
 * Sums tax per tax and rate in fixed slots during a report pass begun by startRun, then derives
 * the summary band's height from the slots in use, so the height is final only after the last add.
 */
#include "sales/reports/RegisterTaxSummary.h"

#include "shell/services/Rounding.h"

#include <cmath>

namespace vorlix::sales {

namespace {

int roundEven(double x) {
    return int(std::nearbyint(x));
}

}  // namespace

void RegisterTaxSummary::startRun() {
    for (Slot& slot : slots_)
        slot.amount = engine::Currency();
    other_ = engine::Currency();
}

void RegisterTaxSummary::add(qint64 taxId, double rate, engine::Currency amount) {
    for (int n = 0; n < kSlots && slots_[std::size_t(n)].taxId != 0; ++n) {
        Slot& slot = slots_[std::size_t(n)];
        if (slot.taxId == taxId && slot.rate == rate) {
            slot.amount = slot.amount + amount;
            return;
        }
    }
    // next_ is the 1-based number of the next free slot, so it stands at 51 once all 50 are taken.
    if (next_ <= kSlots)
        slots_[std::size_t(next_++ - 1)] = {taxId, rate, amount};
    else
        other_ = other_ + amount;
}

int RegisterTaxSummary::bandHeight(double scale) const {
    int height = count() > 1 ? roundEven((16 * count() + 4) * scale) : 20;
    if (other_ != engine::Currency())
        height += roundEven(16 * scale);
    return height;
}

int RegisterTaxSummary::lineTop(int n, double scale) {
    return roundEven((16 * n - 12) * scale);
}

// 804 is what lineTop computes for n = 51 (16 x 51 - 12), the place right below the fiftieth line.
int RegisterTaxSummary::otherTop(double scale) {
    return roundEven(804 * scale);
}

int RegisterTaxSummary::linesLeft(double scale) {
    return roundEven(539 * scale);
}

engine::Currency registerDomestic(engine::Currency amount, double exchangeRate) {
    if (exchangeRate > 0)
        return shell::RoundCentsCurrency(exchangeRate * amount.toDouble());
    return amount;
}

}  // namespace vorlix::sales
