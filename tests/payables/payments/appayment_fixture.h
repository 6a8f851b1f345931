// AP payments on either backend: the invoices fixture with a Dollar bank and a
// Euro bank, the payables accounts of both currencies, and helpers for posted
// invoices, payments and their lines and for reading rows back as text.
#pragma once

#include "../invoices/apinvoice_fixture.h"
#include "shell/Globals.h"

namespace vorlix::test {

// Sets UserCountry for one test.
class CountryScope {
  public:
    // The old value is copied before the global is overwritten; the member initializer runs ahead
    // of the constructor body.
    explicit CountryScope(const QString& country) : saved_(shell::UserCountry) {
        shell::UserCountry = country;
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT or
    // an exception, so the country does not leak into the next test.
    ~CountryScope() { shell::UserCountry = saved_; }

  private:
    QString saved_;
};

class APPaymentTest : public APInvoiceTest {
  protected:
    // The accounts are added first because the currencies and banks refer to them by id. Bank id 2
    // is left free, and a test of the bank choice adds its own bank under it. Vendors 1 and 2
    // share a currency; vendor 3 is in currency 2.
    APPaymentTest() {
        addAccounts({{101, "1010"}, {102, "1020"}, {201, "2100"}, {202, "5900"}, {203, "5950"}});
        setCurrencyAccounts(1, 201, 202, 203);
        setCurrencyAccounts(2, 201, 202, 203);
        insert("Bank",
               {{"BankID", 1}, {"BankName", "Zeta dollars"}, {"CurrencyID", 1}, {"BankGLAccountID", 101}});
        insert("Bank",
               {{"BankID", 3}, {"BankName", "Euro bank"}, {"CurrencyID", 2}, {"BankGLAccountID", 102}});
        addVendor(1, "V1", "Alpha");
        addVendor(2, "V2", "Beta");
        addVendor(3, "V3", "Euro vendor", {}, false, 2);
    }

    // An invalid QDate becomes an empty QVariant, so a default {} date is stored as Null.
    static QVariant orNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
    // Updates an existing currency row. Each call also writes the rate, so leaving it out sets
    // ExchangeRate back to 0.
    void setCurrencyAccounts(qint64 currency, QVariant ap, QVariant disc, QVariant gainLoss,
                             double rate = 0) {
        engine::Query q(db());
        q.sql = {"UPDATE Currency SET APGLAccountID = :AP, APDiscGLAccountID = :Disc,",
                 "GainLossExchangeGLAccntID = :GL, ExchangeRate = :Rate WHERE CurrencyID = :ID"};
        q.setParam("AP", ap);
        q.setParam("Disc", disc);
        q.setParam("GL", gainLoss);
        q.setParam("Rate", rate);
        q.setParam("ID", currency);
        q.execSql();
    }
    // A posted invoice owing its whole amount.
    void addDueInvoice(qint64 id, qint64 vendor, double amount, const QDate& due, double discount = 0,
                       const QDate& discountDate = {}, bool posted = true) {
        // Owing equals the amount and PaidAmount is 0, whatever the sign; a negative amount makes
        // a credit. The invoice date and the period 2021/3 are fixed, so tests vary only the due
        // and discount dates.
        insert("APInv", {{"APInvoiceID", id},
                         {"VendorID", vendor},
                         {"InvoiceNo", QString("I-%1").arg(id)},
                         {"InvoiceDate", QDate(2021, 3, 1)},
                         {"DueDate", due},
                         {"DiscountDate", orNull(discountDate)},
                         {"InvoiceAmount", money(amount)},
                         {"PaidAmount", money(0)},
                         {"DiscountAmount", money(discount)},
                         {"DiscountTaken", false},
                         {"Owing", money(amount)},
                         {"GLYear", 2021},
                         {"GLPeriod", 3},
                         {"Posted", posted}});
    }
    // The payment is always unposted, which makes its vendor count as having an open payment.
    // Without a valid date the year, period and date are all Null. With one, the period is its
    // month but the year is fixed at 2021, so pass dates of that year.
    void addPayment(qint64 id, QVariant vendor, double amount, const QDate& date, int paidBy = 2,
                    const QString& chequeNo = "1001", bool isVoid = false) {
        insert("APCheq", {{"ChequeID", id},
                          {"ChequeNo", chequeNo},
                          {"VendorID", vendor},
                          {"BankID", 1},
                          {"GLYear", date.isValid() ? QVariant(2021) : QVariant()},
                          {"GLPeriod", date.isValid() ? QVariant(date.month()) : QVariant()},
                          {"ChequeDate", orNull(date)},
                          {"ChequeAmount", money(amount)},
                          {"Reconciled", false},
                          {"Posted", false},
                          {"Void", isVoid},
                          {"PaidBy", paidBy}});
    }
    // Writes the line alone: the payment's ChequeAmount and the invoice's Owing stay as they are,
    // and a test that needs them to agree must set them itself.
    void addPaymentLine(qint64 cheque, int seq, qint64 invoice, double amount) {
        insert(
            "APInvChq",
            {{"ChequeID", cheque}, {"Seq", seq}, {"APInvoiceID", invoice}, {"PaymentAmount", money(amount)}});
    }
    void setVendorBalance(qint64 vendor, double balance) {
        insert("VBalance", {{"VendorID", vendor}, {"Balance", money(balance)}});
    }
    // The values go in by position, so their order has to match the column order of JVCtl.
    void setJVControl(qint64 nextId, qint64 nextNumber) {
        engine::Table t(db(), "JVCtl");
        t.open();
        t.appendRecord({nextId, nextNumber});
    }

    // Every row of `sql`, fields joined by blanks (Null as "-").
    QStringList rows(const QString& sql) {
        // Rows come back in the order the query gives, so a test that expects several should use
        // ORDER BY.
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next()) {
            QStringList fields;
            // Null is tested before the text is read, so it shows as "-" and not as an empty
            // field. A value that contains a blank cannot be told from two fields.
            for (int i = 0; i < q.fieldCount(); ++i)
                fields << (q.field(i).isNull() ? QString("-") : q.field(i).asString());
            out << fields.join(' ');
        }
        return out;
    }
};

}  // namespace vorlix::test
