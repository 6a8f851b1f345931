// A payables company for the AP reports: invoices, payments applied to them,
// banks, and every page of a report as text.
#pragma once

#include "../payables_fixture.h"
#include "report/engine/ReportGenerator.h"

#include <QDateTime>

namespace vorlix::test {

// Writes invoices and payments straight into the tables and renders a finished report to plain
// text. A payment becomes a cheque plus a row that links it to one invoice, so the invoice should
// be added under the id the payment names. Year and period of both are taken from the date, which
// keeps period and date filters in agreement. Adding a payment does not change the invoice's
// Owing; a test passes the amount it wants there.
class APReportsTest : public PayablesTest {
  protected:
    struct Invoice {
        qint64 id, vendorId;
        QString number;
        QDate date;
        double amount;
        bool posted = true;
        double owing = 0;
    };
    void addInvoice(const Invoice& i) {
        insert("APInv", {{"APInvoiceID", i.id},
                         {"VendorID", i.vendorId},
                         {"InvoiceNo", i.number},
                         {"InvoiceDate", i.date},
                         {"InvoiceAmount", i.amount},
                         {"Owing", i.owing},
                         {"Posted", i.posted},
                         {"DiscountTaken", false},
                         {"CurrencyID", 1},
                         {"GLYear", i.date.year()},
                         {"GLPeriod", i.date.month()}});
    }
    // A payment of `amount` to one invoice.
    void addPayment(qint64 id, qint64 vendorId, const QDate& date, qint64 invoiceId, double amount,
                    bool posted = true, const QString& number = {}, int paidBy = 2, qint64 bankId = 1) {
        insert("APCheq", {{"ChequeID", id},
                          {"ChequeNo", number},
                          {"VendorID", vendorId},
                          {"BankID", bankId},
                          {"ChequeDate", date},
                          {"ChequeAmount", amount},
                          {"Posted", posted},
                          {"Void", false},
                          {"PaidBy", paidBy},
                          {"GLYear", date.year()},
                          {"GLPeriod", date.month()}});
        // An invoice id of 0 gives a cheque that is applied to nothing.
        if (invoiceId)
            insert("APInvChq", {{"APInvoiceID", invoiceId}, {"ChequeID", id}, {"Seq", 1}, {"PaymentAmount", amount}});
    }
    void exec(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.execSql();
    }
    static QString pages(report::Report& rpt) {
        // The print moment is fixed instead of being read from the clock, so page text can be
        // compared between runs. The generator works on the caller's report, which must stay alive
        // during the call.
        report::ReportGenerator generator(rpt, QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
        generator.run();
        QStringList pages;
        // The page count is read after run(), which builds the document.
        for (int p = 0; p < generator.document().pageCount(); ++p)
            pages << generator.document().pageText(p);
        return pages.join('\n');
    }
};

}  // namespace vorlix::test
