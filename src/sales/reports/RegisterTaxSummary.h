// The tax summary at the end of the sales invoice register: one line per pair
// of tax and rate in the order the pairs first appear, 50 lines at most, the
// tax of further pairs on one "Other " line. A new generation of the report
// (printing from the preview) starts the amounts again and keeps the pairs in
// their slots, so the lines keep their order and nothing is counted twice.
// Amounts are in home currency (each invoice's tax converted at its own rate).
#pragma once

#include "engine/Currency.h"

#include <array>

namespace vorlix::sales {

class RegisterTaxSummary {
  public:
    static constexpr int kSlots = 50;
    struct Slot {
        qint64 taxId = 0;  // 0: free
        double rate = 0;
        engine::Currency amount;
    };

    // Every amount and the other tax back to 0; the pairs stay.
    void startRun();
    // Adds to the slot of the pair (the rate compared exactly), takes the next
    // free slot for a new pair, or adds to the other tax when all are used.
    void add(qint64 taxId, double rate, engine::Currency amount);

    int count() const { return next_ - 1; }  // slots in use
    // REQUIRES: 1 <= n <= count().
    const Slot& slot(int n) const { return slots_[std::size_t(n - 1)]; }
    engine::Currency other() const { return other_; }

    // Layout in report pixels at a screen scale: the summary band's height
    // (design 20; Round((16 n + 4) x scale) for n lines above one; 16 more for
    // the other line), line n's Top and the other line's Top.
    int bandHeight(double scale) const;
    static int lineTop(int n, double scale);
    static int otherTop(double scale);
    static int linesLeft(double scale);

  private:
    std::array<Slot, kSlots> slots_{};
    int next_ = 1;
    engine::Currency other_;
};

// An amount of an invoice in home currency: at a rate above 0 rounded to cents
// after conversion, otherwise the amount itself.
engine::Currency registerDomestic(engine::Currency amount, double exchangeRate);

}  // namespace vorlix::sales
