/*
 * Builds the statement that lists invoices still open at a date, and reads each customer's present
 * owing for the minimums. The joined payment sums become PaidDiscWriteOff, which the HAVING line
 * then subtracts from the invoice amount, so what was paid after :AsOfDate does not count.
 * CustomerOwing takes no date: load() must run before of() or oldestAge() gives anything but zero.
 */
#include "receivables/reports/AgingQueries.h"

#include "engine/Query.h"
#include "receivables/reports/AgingRules.h"

namespace vorlix::receivables {

namespace {

// The date and Posted tests sit inside the sum and not in the WHERE line, where they would drop an
// invoice whose payments are all later. An invoice of 100 with 40 paid before the date and 60
// after gives 40 here and stays open.
QString paidSum(const char* column) {
    return QStringLiteral(
               "COALESCE(SUM(IF (P.PaymentDate <= :AsOfDate AND (P.Posted = true) THEN IP.%1 ELSE 0)),0)")
        .arg(QLatin1String(column));
}

}  // namespace

QStringList paidDiscWriteOffLines() {
    return {paidSum("PaymentAmount") + " + ", paidSum("DiscTakenAmount") + " + ",
            paidSum("WriteOffAmount") + " ", "AS PaidDiscWriteOff"};
}

QString openInvoiceHaving() {
    // Rounded to the money's four decimals: summed as doubles (SQLite), 100 - 99.9999 is a little above
    // 0.0001.
    return "HAVING ROUND(I.InvoiceAmount - PaidDiscWriteOff, 4) > 0.0001 OR ROUND(I.InvoiceAmount - "
           "PaidDiscWriteOff, 4) < "
           "-0.0001";
}

QStringList agedReceivablesSql(AgingLayout layout) {
    const bool detailed = layout == AgingLayout::Detailed;
    QStringList sql;
    sql << (detailed
                ? "SELECT I.ARInvoiceID, I.InvoiceNo, I.InvoiceDate, I.InvoiceAmount, I.CustomerID, I.Posted,"
                : "SELECT I.ARInvoiceID, I.InvoiceDate, I.InvoiceAmount, I.CustomerID,")
        << "C.CustomerNo, C.CustomerName, C.CurrencyID, C.Phone, C.CreditLimit,"
        << "Cu.ExchangeRate, ";
    // These four entries take indexes 3 to 6, which puts the WHERE line at 12. Adding or removing
    // an entry above WHERE must change kAgingWhereLine with it.
    sql << paidDiscWriteOffLines();
    sql << "FROM ARInv I"
        << "INNER JOIN Customer C ON I.CustomerID = C.CustomerID"
        << "INNER JOIN Currency Cu ON C.CurrencyID = Cu.CurrencyID"
        << "LEFT OUTER JOIN ARInvPmt IP ON IP.ARInvoiceID = I.ARinvoiceID"
        << "LEFT OUTER JOIN ARPmt P ON P.PaymentID = IP.PaymentID"
        << "WHERE (I.InvoiceDate <= :AsOfDate)";
    sql << (detailed
                ? "GROUP BY I.ARInvoiceID, I.InvoiceNo, I.InvoiceDate, I.InvoiceAmount, I.CustomerID, "
                  "I.Posted, "
                  "C.CustomerNo, C.CustomerName, C.CurrencyID, C.Phone, C.CreditLimit, Cu.ExchangeRate "
                : "GROUP BY I.ARInvoiceID, I.InvoiceDate, I.InvoiceAmount, I.CustomerID, "
                  "C.CustomerNo, C.CustomerName, C.CurrencyID, C.Phone, C.CreditLimit, Cu.ExchangeRate ");
    sql << openInvoiceHaving();
    sql << (detailed ? "ORDER BY C.CustomerName, C.CustomerNo, I.InvoiceDate, I.InvoiceNo NOCASE"
                     : "ORDER BY C.CustomerName, C.CustomerNo NOCASE");
    return sql;
}

void CustomerOwing::load(engine::Database& db) {
    engine::Query q(db);
    // Credits count too: invoices of 300 and -50 give an owing of 250.
    q.sql = {"SELECT CustomerID, SUM(Owing), MIN(InvoiceDate)", "FROM ARInv", "WHERE Owing <> 0",
             "GROUP BY CustomerID"};
    q.open();
    for (q.first(); !q.eof(); q.next())
        entries_.insert(
            q.fieldByName("CustomerID").asInteger(),
            {q.fieldByName("SUM OF Owing").asCurrency(), q.fieldByName("MIN OF InvoiceDate").asDate()});
    loaded_ = true;
}

int CustomerOwing::oldestAge(qint64 customerId, const QDate& asOf) const {
    // A customer without an entry has an invalid date, which would give no usable day count, so
    // its age is 0.
    const QDate oldest = of(customerId).oldest;
    return oldest.isValid() ? ageInDays(asOf, oldest) : 0;
}

}  // namespace vorlix::receivables
