// The amounts of one sold line as the sales windows and reports show them:
// the line in the invoice's currency rounded to cents, converted at the rate
// frozen when the invoice posted (0 and 1 mean no conversion), and the profit
// over the line's cost.
#pragma once

#include <QString>

namespace vorlix::sales {

struct SalesLineAmounts {
    double amount = 0;    // RoundCents(quantity x unit price)
    double domestic = 0;  // RoundCents(amount x rate), or the amount at rate 0 or 1
    double profit = 0;    // domestic - RoundCents(quantity x unit cost)

    static SalesLineAmounts of(double quantity, double unitPrice, double unitCost, double exchangeRate);
};

// "3/2021": period and year as plain numbers.
QString periodText(qint64 period, qint64 year);

}  // namespace vorlix::sales
