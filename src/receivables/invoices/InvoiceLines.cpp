/*
 * Works out line amounts and prices, checks stock, and recomputes an invoice's totals. Empty
 * fields travel as null QVariants, so that "not entered" stays distinct from 0. totalsOfLines goes
 * through lineAmount, so its sums are rounded line by line, and stockShortfall yields the figures
 * that stockWarningText puts into words.
 */
#include "receivables/invoices/InvoiceLines.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "shell/services/Rounding.h"

#include <cmath>

namespace vorlix::receivables {

namespace {

double lineCents(double x) {
    return shell::RoundAmount(x * 100) / 100;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3, and 5.0 as 5.
QString shortest(double x) {
    return QString::number(x, 'g', 15);
}

}  // namespace

QVariant lineAmount(const QVariant& quantity, const QVariant& unitPrice) {
    if (quantity.isNull() || unitPrice.isNull())
        return {};
    return lineCents(quantity.toDouble() * unitPrice.toDouble());
}

QVariant discountedPrice(const QVariant& priceBeforeDiscount, const QVariant& percentDiscount) {
    if (priceBeforeDiscount.isNull())
        return {};
    if (percentDiscount.isNull())
        return priceBeforeDiscount.toDouble();
    // The product is already in cents, so it is rounded before the division: 10% off 19.99 is 90 x
    // 19.99 = 1799.1, then 1799, then 17.99.
    return shell::RoundAmount((100 - percentDiscount.toDouble()) * priceBeforeDiscount.toDouble()) / 100;
}

bool rateChangesPrices(double rate) {
    return std::abs(rate) >= 0.000001 && std::abs(rate - 1) >= 0.000001;
}

double priceInCurrency(double homePrice, double rate) {
    // The rate is a divisor and must not be 0; rateChangesPrices is false for such a rate. A home
    // price of 50.00 at 1.25 gives 40.00.
    return lineCents(homePrice / rate);
}

QString convertPriceQuestion(const QString& itemDescription, double rate) {
    return "Convert '" + itemDescription + "' default unit price to customer currency?\n(Exchange rate is " +
           shortest(rate) + ")";
}

std::optional<StockShortfall> stockShortfall(engine::Database& db, qint64 itemId, qint64 warehouseId,
                                             double quantity) {
    // A zero or negative quantity takes nothing from stock, so no query is run.
    if (quantity <= 0.0000001)
        return std::nullopt;
    engine::Query q(db);
    // As a subquery the sum leaves the item's row in the result even when the warehouse has no
    // balance rows for it.
    q.sql = {"SELECT I.ItemDescription, T.Inventory,",
             "  (SELECT SUM(B.QtyOnHand) FROM IBalance B WHERE B.ItemID = I.ItemID AND B.WarehouseID = "
             ":Warehouse)",
             "    AS OnHand", "FROM Item I LEFT JOIN ItemType T ON T.ItemTypeID = I.ItemTypeID",
             "WHERE I.ItemID = :Item"};
    q.setParam("Item", itemId);
    q.setParam("Warehouse", warehouseId);
    q.open();
    if (q.isEmpty() || !q.fieldByName("Inventory").asBoolean())
        return std::nullopt;
    const double onHand = q.fieldByName("OnHand").asFloat();
    const double missing = quantity - onHand;
    // The tolerance keeps rounding noise in fractional quantities from raising a warning; 5 wanted
    // with 3 on hand gives 2 missing.
    if (missing <= 0.000001)
        return std::nullopt;
    return StockShortfall{q.fieldByName("ItemDescription").asString(), onHand, missing};
}

QString stockWarningText(const StockShortfall& s, const QString& warehouseName, bool askContinue) {
    QString text = "No hay suficiente '" + s.description + "' en " + warehouseName + "...\n" +
                   shortest(s.onHand) + " disponible (excluyendo facturas no registradas)\n" +
                   shortest(s.missing) + " faltante";
    if (askContinue)
        text += "\n\n¿Continuar revisando items en este factura?";
    return text;
}

std::optional<LineTotals> totalsOfLines(engine::Database& db, qint64 invoiceId) {
    engine::Query q(db);
    q.sql = {"SELECT Quantity, UnitPrice, TaxCodes FROM ARInvDet WHERE ARInvoiceID = :ID ORDER BY Seq"};
    q.setParam("ID", invoiceId);
    q.open();
    LineTotals totals;
    for (q.first(); !q.eof(); q.next()) {
        const engine::Field& price = q.fieldByName("UnitPrice");
        const QVariant amount = lineAmount(q.fieldByName("Quantity").value(),
                                           price.isNull() ? QVariant() : QVariant(price.asFloat()));
        // A line without an amount counts as 0, but its tax codes still go to the buckets.
        const double a = amount.isNull() ? 0 : amount.toDouble();
        totals.amount += a;
        // Each character is one tax code and gets the full line amount: 100.00 with two codes adds
        // 100.00 under both. A code the buckets refuse discards the whole result, the amount
        // included.
        for (const QChar c : q.fieldByName("TaxCodes").asString().left(3))
            if (!totals.buckets.add(c, a))
                return std::nullopt;
    }
    return totals;
}

}  // namespace vorlix::receivables
