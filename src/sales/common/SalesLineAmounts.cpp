/*
 * Works out a sold line's money, rounding before the values are combined: 2 at 10.00 with cost
 * 6.00 and rate 1.5 gives amount 20.00, domestic 30.00 and profit 30.00 - 12.00 = 18.00.
 */
#include "sales/common/SalesLineAmounts.h"

#include "shell/services/Rounding.h"

namespace vorlix::sales {

SalesLineAmounts SalesLineAmounts::of(double quantity, double unitPrice, double unitCost,
                                      double exchangeRate) {
    SalesLineAmounts line;
    line.amount = shell::RoundCents(quantity * unitPrice);
    line.domestic =
        exchangeRate == 0 || exchangeRate == 1 ? line.amount : shell::RoundCents(line.amount * exchangeRate);
    // The cost is taken off as it stands, without the rate.
    line.profit = line.domestic - shell::RoundCents(quantity * unitCost);
    return line;
}

QString periodText(qint64 period, qint64 year) {
    return QString::number(period) + "/" + QString::number(year);
}

}  // namespace vorlix::sales
