// The figures of the invoice pop-ups: the profit of an invoice's lines and the
// customer's open amounts by age.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

struct InvoiceProfit {
    double price = 0, cost = 0;
    double profit() const { return price - cost; }
    // Cost and profit as whole percentages of the price (halves to even); empty when the price is 0.
    QString costPercent() const;
    QString profitPercent() const;
};
// Over the lines whose item type is not marked NonSales: prices in home
// currency at `rate`, costs at each item's current cost by its costing method.
InvoiceProfit invoiceProfit(engine::Database& db, qint64 invoiceId, double rate);

struct AgedOwing {
    double current = 0, over30 = 0, over60 = 0, over90 = 0;
    double total() const { return current + over30 + over60 + over90; }
};
// The customer's invoices with an Owing other than 0, by days since the invoice date.
AgedOwing agedOwing(engine::Database& db, qint64 customerId, const QDate& today);

}  // namespace vorlix::receivables
