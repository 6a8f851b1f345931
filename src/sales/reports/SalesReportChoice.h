// What the sales reports wizard hands to a report: the stored period and year
// (0 = none), the invoice date bounds (null = none), the key of each combo and
// picker (0 = none) with the text it shows, and the country as typed.
#pragma once

#include <QDate>
#include <QString>

namespace vorlix::sales {

struct SalesReportChoice {
    int glPeriod = 0, glYear = 0;
    QDate dateFrom, dateTo;
    qint64 salesmanId = 0, customerId = 0, itemTypeId = 0, itemSubtypeId = 0, itemId = 0, currencyId = 0;
    QString salesmanText, customerText, itemTypeText, itemSubtypeText, itemText, currencyText;
    QString country;  // empty: no country condition
};

}  // namespace vorlix::sales
