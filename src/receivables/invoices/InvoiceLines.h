// The arithmetic of an AR invoice line: its amount, the discounted price, the
// item price in the customer's currency, the stock shortfall warning, and the
// buckets and amount of an invoice recomputed from its stored lines.
#pragma once

#include "receivables/invoices/InvoiceTaxes.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

// Quantity x UnitPrice to the cent (half away from zero); null when either is empty.
QVariant lineAmount(const QVariant& quantity, const QVariant& unitPrice);
// UnitPrice from the price before discount: empty, unchanged without a
// discount, else (100 - discount) percent of it to the cent.
QVariant discountedPrice(const QVariant& priceBeforeDiscount, const QVariant& percentDiscount);

// A rate within 0.000001 of 0 or 1 changes no price (no question is asked).
bool rateChangesPrices(double rate);
// A home-currency price in the customer's currency, to the cent.
double priceInCurrency(double homePrice, double rate);
// The question before converting an item's price.
QString convertPriceQuestion(const QString& itemDescription, double rate);

// Stock of an inventory item short in a warehouse.
struct StockShortfall {
    QString description;
    double onHand = 0, missing = 0;
};
// The shortfall of `quantity` of the item in the warehouse; nullopt when the
// quantity is not above 0, the item's type keeps no inventory, or enough is on hand.
std::optional<StockShortfall> stockShortfall(engine::Database& db, qint64 itemId, qint64 warehouseId,
                                             double quantity);
// The warning text (fixed), with the question whether to go on through the lines.
QString stockWarningText(const StockShortfall& shortfall, const QString& warehouseName, bool askContinue);

// The buckets and the line total of invoice `invoiceId` from its stored lines;
// nullopt when they carry more than three tax codes.
struct LineTotals {
    TaxableBuckets buckets;
    double amount = 0;
};
std::optional<LineTotals> totalsOfLines(engine::Database& db, qint64 invoiceId);

}  // namespace vorlix::receivables
