// What a sales selection dialog holds when it applies: the ids of its lookup
// combos and pickers (0 = none), its dates (null = none), the filter's year
// and period (nullopt = All) and the typed invoice number and country.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace vorlix::sales {

struct SalesSelection {
    qint64 salesmanId = 0;
    qint64 itemTypeId = 0;
    qint64 itemSubtypeId = 0;
    qint64 customerId = 0;
    qint64 itemId = 0;
    QDate dateFrom, dateTo;
    std::optional<int> year, period;
    QString invoiceNo;
    QString country;
};

}  // namespace vorlix::sales
