// AP invoices on either backend: a company whose fiscal year is 2021 with a
// year end in December, the payables accounts, and vendors with terms.
#pragma once

#include "../payables_fixture.h"

#include "engine/Currency.h"

#include <QDate>

namespace vorlix::test {

// Prepares the company for the invoice tests and supplies helpers that write vendors, accounts and
// invoices straight to the database. Invoices stored this way bypass the entry window and its
// checks, so a test can start from any state, a posted one included. The reading helper also
// queries the database, which lets tests compare what is stored with what a window shows.
class APInvoiceTest : public PayablesTest {
  protected:
    APInvoiceTest() {
        engine::Table& c = company.context().tblCompany();
        c.edit();
        c.fieldByName("FiscalYear").setValue(2021);
        c.fieldByName("YearEndMonth").setValue(12);
        c.post();
    }

    static QVariant money(double x) { return QVariant::fromValue(engine::Currency::fromDouble(x)); }

    // A vendor with terms: discount percent, discount days, delay days.
    void addTermsVendor(qint64 id, const QString& number, double discPC, int discDays, int delayDays) {
        addVendor(id, number, "Vendor " + number);
        engine::Query q(db());
        q.setSql(QString("UPDATE Vendor SET DiscPC = %1, DiscDays = %2, DelayDays = %3, "
                         "DefaultInvDescription = 'Supplies' WHERE VendorID = %4")
                     .arg(discPC)
                     .arg(discDays)
                     .arg(delayDays)
                     .arg(id));
        // Vendor terms are set by an update, so addVendor must already have inserted the row.
        q.execSql();
    }
    void suspendAccount(qint64 id) {
        engine::Table t(db(), "GLAccnt");
        t.open();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(t.locate({"GLAccountID"}, {id}));
        t.edit();
        t.fieldByName("Suspended").setValue(true);
        t.post();
    }
    // Seq sets the order of the accounts: with account 2 at Seq 1 and account 1 at Seq 2, a new
    // invoice gets account 2 first.
    void addDefaultAccount(qint64 vendorId, int seq, qint64 accountId) {
        insert("VendGLAC", {{"VendorID", vendorId}, {"Seq", seq}, {"GLAccountID", accountId}});
    }
    void addStoredInvoice(qint64 id, qint64 vendorId, const QString& number, double amount,
                          bool posted = false) {
        insert("APInv", {{"APInvoiceID", id},
                         {"VendorID", vendorId},
                         {"InvoiceNo", number},
                         {"InvoiceDate", QDate(2021, 3, 1)},
                         {"DueDate", QDate(2021, 3, 8)},
                         {"InvoiceAmount", money(amount)},
                         {"GLPeriod", 3},
                         {"GLYear", 2021},
                         {"CurrencyID", 1},
                         {"Posted", posted}});
    }
    // Lines are not checked against the invoice amount, so the caller chooses figures that add up.
    void addStoredLine(qint64 invoiceId, int seq, qint64 accountId, double amount) {
        insert("APInvDet", {{"APInvoiceID", invoiceId},
                            {"Seq", seq},
                            {"GLAccountID", accountId},
                            {"GLAmount", money(amount)}});
    }
    // "id/seq account amount" of every line in key order.
    QStringList lines() {
        // A missing amount prints as "-" and a zero as "0", so "1/2 1 -" is a line whose amount
        // was never entered, while "1/3 2 0" holds a real zero.
        engine::Query q(db());
        q.setSql("SELECT APInvoiceID, Seq, GLAccountID, GLAmount FROM APInvDet ORDER BY APInvoiceID, Seq");
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << QString("%1/%2 %3 %4")
                       .arg(q.field(0).asInteger())
                       .arg(q.field(1).asInteger())
                       .arg(q.field(2).asInteger())
                       .arg(q.field(3).isNull() ? QString("-") : q.field(3).asCurrency().toPlainString());
        return out;
    }
};

}  // namespace vorlix::test
