// A company on either backend with the rows the aged receivables and the
// statements read: currencies with rates, customers, invoices, payments and
// their applications.
#pragma once

#include "report/engine/Report.h"
#include "report/engine/ReportGenerator.h"
#include "support/company/LookUpsCompanyTest.h"

#include <QDate>

namespace vorlix::test {

// Test classes build their data in their constructors from these helpers, then print with generate
// and compare with body. The helpers insert rows directly and keep nothing consistent between
// tables, so a test must supply every figure it relies on.
class ReceivablesReportTest : public LookUpsCompanyTest {
  protected:
    ReceivablesReportTest() {
        addAccounts({{1, "1000"}});
        addCurrency(1, "Pesos");
        addCurrency(2, "Dollars");
        // Currency 1 converts one to one, and currency 2 at half, so a domestic total shows at
        // once whether the rate was applied.
        setRate(1, 1);
        setRate(2, 0.5);
    }

    // Walks the whole table and edits the matching row. An unknown id changes nothing and raises
    // no error here.
    void setRate(qint64 currency, double rate) {
        engine::Table t(db(), "Currency");
        t.open();
        for (t.first(); !t.eof(); t.next())
            if (t.fieldByName("CurrencyID").asInteger() == currency) {
                t.edit();
                t.fieldByName("ExchangeRate").setValue(rate);
                t.post();
            }
    }
    void customer(qint64 id, const QString& number, const QString& name, qint64 currency = 1,
                  double creditLimit = 0) {
        // The phone is derived from the number, which is why C1 prints as 555-C1. The statement
        // flag is on, so customers qualify for statements by default.
        insert("Customer", {{"CustomerID", id},
                            {"CustomerNo", number},
                            {"CustomerName", name},
                            {"CurrencyID", currency},
                            {"CreditLimit", creditLimit},
                            {"Phone", "555-" + number},
                            {"AddressLine1", "1 Main St"},
                            {"City", "Springfield"},
                            {"Country", "Canada"},
                            {"PrintStatement", true},
                            {"CustomerMessage", "Thank you"}});
    }
    // `owing` is the invoice's current Owing column (the minimums read it).
    void invoice(qint64 id, qint64 customer, const QString& number, QDate date, double amount,
                 bool posted = true, QVariant owing = {}, const QString& description = {}, int netDays = 30) {
        // Owing falls back to the full amount and is not lowered by apply. An invoice of 300 with
        // 200 applied still has 300 in this column, so a report that prints 100 must have worked
        // it out from the applications.
        insert("ARInv", {{"ARInvoiceID", id},
                         {"CustomerID", customer},
                         {"InvoiceNo", number},
                         {"InvoiceDate", date},
                         {"InvoiceAmount", amount},
                         {"Owing", owing.isNull() ? QVariant(amount) : owing},
                         {"Description", description},
                         {"NetDays", netDays},
                         {"Posted", posted}});
    }
    // The default paidBy of 2 prints as "Cheque" in the history, and 1 as "Caja".
    void payment(qint64 id, qint64 customer, QDate date, double amount, bool posted = true,
                 const QString& cheque = "123", int paidBy = 2) {
        insert("ARPmt", {{"PaymentID", id},
                         {"CustomerID", customer},
                         {"PaymentDate", date},
                         {"ChequeAmount", amount},
                         {"ChequeNo", cheque},
                         {"PaidBy", paidBy},
                         {"Posted", posted}});
    }
    // One payment may be applied to several invoices. Nothing compares the applied amounts with
    // the cheque amount or lowers the invoice's Owing.
    void apply(qint64 invoice, qint64 payment, double amount, double discount = 0, double writeOff = 0) {
        insert("ARInvPmt", {{"ARInvoiceID", invoice},
                            {"PaymentID", payment},
                            {"PaymentAmount", amount},
                            {"DiscTakenAmount", discount},
                            {"WriteOffAmount", writeOff}});
    }

    static report::ReportDocument generate(report::Report& report) {
        // The fixed printing time keeps the output the same from run to run. It is separate from
        // the as-of date, which is set on the report itself.
        report::ReportGenerator generator(report, QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
        generator.run();
        return generator.document();
    }
    // The lines between the first line holding `after` and the page footer.
    static QStringList body(const QString& text, const QString& after) {
        QStringList rows = text.split('\n');
        // The filter matches part of a line and indexOf then finds that line's position, so the
        // first heading holding the text is used. In text joined from several pages the result
        // ends at the first footer after it.
        rows = rows.mid(rows.indexOf(rows.filter(after).value(0)) + 1);
        return rows.mid(0, rows.indexOf(rows.filter("Printed at").value(0)));
    }
};

}  // namespace vorlix::test
