// Quantities of past periods, worked back from today's quantity on hand through
// the inventory history of the chosen period and every later one (no balance
// per period is stored). Both perpetual report families use it.
#pragma once

#include <QtGlobal>

namespace vorlix::inventory {

// InventoryTransType codes of the history.
enum StockMove : int { kAdjust = 1, kSale = 2, kPOReceipt = 3, kMfgReceipt = 4, kUsage = 5 };

// One history row as far as the roll-back needs it.
struct StockMovement {
    int year = 0;
    int period = 0;
    int transType = 0;
    double quantity = 0;
};

// The movement's effect on stock: sales and usage are stored positive and
// lower it; every other type is stored with its own sign.
double stockEffect(int transType, double quantity);

// The balance before a period: start with today's quantity and take back
// every movement of the period and of later ones.
class OpeningRollBack {
  public:
    explicit OpeningRollBack(double onHandToday) : balance_(onHandToday) {}
    void takeBack(const StockMovement& move) { balance_ -= stockEffect(move.transType, move.quantity); }
    double opening() const { return balance_; }

  private:
    double balance_;
};

// One line of the perpetual summary for period (year, period). Rows before the
// period must not be added. Opening = Closing - Receipts - Adjustments + Sales
// holds whatever types the history carries.
class PeriodSummary {
  public:
    PeriodSummary(double onHandToday, int year, int period);
    void add(const StockMovement& move);

    double closing() const { return closing_; }
    double receipts() const { return receipts_; }
    double adjustments() const { return adjustments_; }
    double sales() const { return sales_; }  // positive: what left the stock
    double opening() const { return closing_ - receipts_ - adjustments_ + sales_; }

  private:
    int year_, period_;
    double closing_;
    double receipts_ = 0, adjustments_ = 0, sales_ = 0;
};

}  // namespace vorlix::inventory
