// AR payments on either backend: the invoice company (fiscal year 2026), the
// customer "Acme Ltd." in currency 1, banks in two currencies, write-off
// accounts, and helpers for owing invoices and the payment's lines as text.
#pragma once

#include "../invoices/invoice_fixture.h"

namespace vorlix::test {

class PaymentTest : public InvoiceTest {
  protected:
    PaymentTest() {
        addCurrency(1, "Euro");
        addCurrency(2, "Dollar");
        addAccounts({{3, "5000"}});
        engine::Query q(db());
        q.setSql("UPDATE Currency SET DfltWriteOffGLAccountID = CurrencyID + 1");
        q.execSql();
        q.setSql("UPDATE GLAccnt SET Suspended = true WHERE GLAccountID = 3");
        q.execSql();
        q.setSql("UPDATE Customer SET CurrencyID = 1 WHERE CustomerID = 1");
        q.execSql();
        insert("Customer",
               {{"CustomerID", 2}, {"CustomerNo", "2"}, {"CustomerName", "Dollar Inc."}, {"CurrencyID", 2}});
        insert("Bank", {{"BankID", 1}, {"BankName", "Zeta euros"}, {"CurrencyID", 1}});
        insert("Bank", {{"BankID", 2}, {"BankName", "alpha euros"}, {"CurrencyID", 1}});
        insert("Bank", {{"BankID", 3}, {"BankName", "Dollar bank"}, {"CurrencyID", 2}});
    }
    // An invoice of customer 1 owing `owing` of `amount`, with `discPC` % in `discDays` days.
    void addOwing(qint64 id, const QString& number, double amount, double owing, bool posted = true,
                  QDate date = QDate(2026, 5, 10), double discPC = 0, int discDays = 0, qint64 customer = 1) {
        insert("ARInv", {{"ARInvoiceID", id},
                         {"CustomerID", customer},
                         {"InvoiceNo", number},
                         {"InvoiceDate", date},
                         {"InvoiceAmount", money(amount)},
                         {"Owing", money(owing)},
                         {"DiscPC", discPC},
                         {"DiscDays", discDays},
                         {"Posted", posted}});
    }
    // "PaymentID/Seq invoice payment discount write-off account" for every stored line.
    QStringList paymentLines() {
        return rows(
            "SELECT PaymentID, Seq, ARInvoiceID, PaymentAmount, DiscTakenAmount, WriteOffAmount, "
            "WriteOffGLAccountID FROM ARInvPmt ORDER BY PaymentID, Seq");
    }
};

}  // namespace vorlix::test
