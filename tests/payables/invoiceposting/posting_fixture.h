// AP invoices to post and unpost on either backend: the AP invoice company with
// an AP account (3 "2100") and a gain/loss account (4 "7900") on both
// currencies, the Euro at a rate set per test, two vendors, and the books
// rendered as text.
#pragma once

#include "../invoices/apinvoice_fixture.h"

#include "engine/Table.h"

#include <ostream>

// Failures show the rows as text.
inline void PrintTo(const QStringList& rows, std::ostream* os) {
    *os << "\n  " << rows.join("\n  ").toStdString();
}

namespace vorlix::test {

class APPostingTest : public APInvoiceTest {
  protected:
    APPostingTest() {
        addAccounts({{3, "2100"}, {4, "7900"}});
        exec("UPDATE Currency SET APGLAccountID = 3, GainLossExchangeGLAccntID = 4");
        addVendor(1, "V1", "Vendor one");
        addVendor(2, "V2", "Vendor two", {}, false, 2);
    }

    void exec(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.execSql();
    }
    void setEuroRate(double rate) {
        exec(QString("UPDATE Currency SET ExchangeRate = %1 WHERE CurrencyID = 2").arg(rate));
    }

    // An unposted invoice of period 3 of 2021 (vendor 2's in Euro) with its lines.
    void addPostable(qint64 id, qint64 vendorId, double amount, std::initializer_list<double> lines) {
        addStoredInvoice(id, vendorId, QString("N%1").arg(id), amount);
        exec(QString("UPDATE APInv SET CurrencyID = %1 WHERE APInvoiceID = %2").arg(vendorId).arg(id));
        int seq = 0;
        for (double line : lines) {
            ++seq;
            addStoredLine(id, seq, seq % 2 == 1 ? 1 : 2, line);  // accounts 1, 2, 1, ...
        }
    }

    QStringList vouchers() {
        return rows(
            "SELECT JVID, JVNumber, GLYear, GLPeriod, Source, TransType, TransDate, TransDescription, "
            "VendorID, APInvoiceID, JVAmount, Posted FROM JV ORDER BY JVID");
    }
    QStringList voucherLines() {
        return rows("SELECT JVID, Seq, GLAccountID, GLAmount FROM JVDet ORDER BY JVID, Seq");
    }
    QStringList balances() { return rows("SELECT VendorID, Balance FROM VBalance ORDER BY VendorID"); }
    QStringList postedFlags() { return rows("SELECT APInvoiceID, Posted FROM APInv ORDER BY APInvoiceID"); }
    void setJVControl(qint64 nextJVID, qint64 nextJVNumber) {
        exec("DELETE FROM JVCtl");
        insert("JVCtl", {{"NextJVID", nextJVID}, {"NextJVNumber", nextJVNumber}});
    }
};

}  // namespace vorlix::test
