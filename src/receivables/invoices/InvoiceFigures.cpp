/*
 * Sums query rows in memory to get the pop-ups' figures; nothing is written or kept between calls.
 * Each invoice line is rounded to the cent before it is added, and each open invoice goes into one
 * age group. The rate test is shared with InvoiceLines.
 */
#include "receivables/invoices/InvoiceFigures.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "receivables/invoices/InvoiceLines.h"
#include "shell/services/Rounding.h"

#include <cmath>

namespace vorlix::receivables {

namespace {

double cents(double x) {
    return shell::RoundAmount(x * 100) / 100;
}

QString percentOf(double part, double whole) {
    if (whole == 0)
        return {};
    // Halves go to the even number, so cost and profit still add up to 100: 12.5 and 87.5 show as
    // 12% and 88%.
    return QString::number(std::nearbyint(part * 100 / whole)) + "%";
}

}  // namespace

QString InvoiceProfit::costPercent() const {
    return percentOf(cost, price);
}

QString InvoiceProfit::profitPercent() const {
    return percentOf(profit(), price);
}

InvoiceProfit invoiceProfit(engine::Database& db, qint64 invoiceId, double rate) {
    engine::Query q(db);
    // The LEFT JOIN and the NULL test keep lines whose item has no type.
    q.sql = {"SELECT D.Quantity, D.UnitPrice, I.WgtAvgCost, I.StandardCost, T.CostingMethod",
             "FROM ARInvDet D JOIN Item I ON I.ItemID = D.ItemID LEFT JOIN ItemType T ON T.ItemTypeID = "
             "I.ItemTypeID",
             "WHERE D.ARInvoiceID = :ID AND (T.NonSales IS NULL OR T.NonSales = false)"};
    q.setParam("ID", invoiceId);
    q.open();
    InvoiceProfit p;
    for (q.first(); !q.eof(); q.next()) {
        const double quantity = q.fieldByName("Quantity").asFloat();
        const bool average = q.fieldByName("CostingMethod").asInteger() == 1;
        p.cost += cents(quantity * q.fieldByName(average ? "WgtAvgCost" : "StandardCost").asFloat());
        const double amount = cents(q.fieldByName("UnitPrice").asFloat() * quantity);
        // At rate 1.25 an amount of 20.00 becomes 25.00; a rate of 0 leaves it unconverted.
        p.price += rateChangesPrices(rate) ? cents(amount * rate) : amount;
    }
    return p;
}

AgedOwing agedOwing(engine::Database& db, qint64 customerId, const QDate& today) {
    engine::Query q(db);
    q.sql = {"SELECT InvoiceDate, Owing FROM ARInv WHERE CustomerID = :ID AND Owing <> 0"};
    q.setParam("ID", customerId);
    q.open();
    AgedOwing aged;
    for (q.first(); !q.eof(); q.next()) {
        // Day 30 is still current and day 31 is over 30; a future invoice date gives a negative
        // age, also current.
        const qint64 age = q.fieldByName("InvoiceDate").asDate().daysTo(today);
        const double owing = q.fieldByName("Owing").asCurrency().toDouble();
        (age >= 91 ? aged.over90 : age >= 61 ? aged.over60 : age >= 31 ? aged.over30 : aged.current) += owing;
    }
    return aged;
}

}  // namespace vorlix::receivables
