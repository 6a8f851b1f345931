// AR invoices ready to post on either backend: a home currency (rate 1) and a
// "Euro" at rate 0.8, a stocked item 10 at weighted cost 12.50 and a service
// item 20, a till bank, tax 1 at 10 % on code "G", every account in the chart,
// and helpers for printed invoices, their lines and the rows posting writes.
#pragma once

#include "../invoices/invoice_fixture.h"

#include "engine/Table.h"
#include "receivables/invoiceposting/InvoicePosting.h"

#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace vorlix::test {

class PostingTest : public InvoiceTest {
  protected:
    enum Account { Sales = 2, Receivable = 3, Cogs = 4, Stock = 5, Exchange = 6, Till = 7, TaxAccount = 8 };
    enum CurrencyId { Home = 1, Euro = 2 };

    PostingTest() {
        addAccounts({{Receivable, "1200"},
                     {Cogs, "5000"},
                     {Stock, "1300"},
                     {Exchange, "7000"},
                     {Till, "1010"},
                     {TaxAccount, "2200"}});
        addRateCurrency(Home, "Home", 1.0);
        addRateCurrency(Euro, "Euro", 0.8);
        exec("UPDATE Tax SET TaxGLAccountID = 8, Rate = 10 WHERE TaxID = 1");
        addItemType(1, "Stock", true);
        addItemType(2, "Service", false);
        addStockedItem(10, 12.5, Cogs);
        addItem(20, "Labour", 2, 0);
        exec("UPDATE Item SET SalesGLAccountID = 2");
        insert("Bank",
               {{"BankID", 1}, {"BankName", "Till"}, {"BankGLAccountID", Till}, {"CurrencyID", Home}});
    }

    void exec(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.execSql();
    }
    void addRateCurrency(qint64 id, const QString& name, double rate) {
        insert("Currency", {{"CurrencyID", id},
                            {"CurrencyName", name},
                            {"ExchangeRate", rate},
                            {"APGLAccountID", 1},
                            {"APDiscGLAccountID", 1},
                            {"ARGLAccountID", Receivable},
                            {"ARDiscGLAccountID", 1},
                            {"GainLossExchangeGLAccntID", Exchange}});
    }
    // A stocked item sold on account 2; `cogs` 0 leaves it without a cost account.
    void addStockedItem(qint64 id, double cost, int cogs) {
        addItem(id, "Widget", 1, cost);
        exec(QString("UPDATE Item SET SalesGLAccountID = 2, InventoryGLAccountID = 5, COGSGLAccountID = %1 "
                     "WHERE ItemID = %2")
                 .arg(cogs ? QString::number(cogs) : "NULL")
                 .arg(id));
    }
    // A printed, unposted invoice of customer 1 in warehouse 1, dated 2026-03-10;
    // `taxable` goes into the "G" bucket taxed at 10 %.
    void addPrinted(qint64 id, const QString& number, CurrencyId currency, double amount, double taxable = 0,
                    int year = 2026) {
        insert("ARInv", {{"ARInvoiceID", id},
                         {"CustomerID", 1},
                         {"InvoiceNo", number},
                         {"WarehouseID", 1},
                         {"InvoiceDate", QDate(year, 3, 10)},
                         {"GLYear", year},
                         {"GLPeriod", 3},
                         {"CurrencyID", int(currency)},
                         {"InvoiceAmount", money(amount)},
                         {"Tax1ID", 1},
                         {"Tax1Code", "G"},
                         {"Tax1Rate", 10.0},
                         {"TaxableAmtCode1", taxable ? QVariant("G") : QVariant()},
                         {"TaxableAmount1", money(taxable)},
                         {"Printed", true},
                         {"Posted", false}});
    }
    void addPricedLine(qint64 invoice, int seq, qint64 item, double quantity, double price) {
        insert("ARInvDet", {{"ARInvoiceID", invoice},
                            {"Seq", seq},
                            {"ItemID", item},
                            {"Quantity", quantity},
                            {"UnitPrice", money(price)}});
    }
    void addPosPayment(qint64 invoice, double amount, int paidBy, const QString& reference) {
        exec(QString("UPDATE ARInv SET POSPmtAmount = %1, POSPmtPaidBy = %2, POSPmtReference = '%3', "
                     "POSPmtBankID = 1 WHERE ARInvoiceID = %4")
                 .arg(amount)
                 .arg(paidBy)
                 .arg(reference)
                 .arg(invoice));
    }
    void setJVControl(qint64 nextId, qint64 nextNumber) {
        exec("DELETE FROM JVCtl");
        insert("JVCtl", {{"NextJVID", nextId}, {"NextJVNumber", nextNumber}});
    }

    // Posts as the dialog does; -1 when the user gave up a lock.
    int post() {
        receivables::InvoicePosting posting(db());
        if (!posting.acquire())
            return -1;
        return posting.postAll();
    }

    QStringList voucherLines(qint64 jvid) {
        return rows(
            QString("SELECT Seq, GLAccountID, GLAmount FROM JVDet WHERE JVID = %1 ORDER BY Seq").arg(jvid));
    }
    QStringList stock() {
        return rows("SELECT ItemID, WarehouseID, QtyOnHand FROM IBalance ORDER BY ItemID");
    }
    QStringList balance() { return rows("SELECT CustomerID, Balance FROM CBalance"); }
    // Everything posting writes, in one text, to show that a refused run wrote nothing.
    QString written() {
        return QStringList{QString::number(count("SELECT COUNT(*) FROM ARInv WHERE Posted = true")),
                           QString::number(count("SELECT COUNT(*) FROM JV")),
                           QString::number(count("SELECT COUNT(*) FROM JVDet")),
                           QString::number(count("SELECT COUNT(*) FROM IHist")),
                           QString::number(count("SELECT COUNT(*) FROM ARPmt")),
                           QString::number(count("SELECT COUNT(*) FROM ARInvPmt")),
                           QString::number(count("SELECT COUNT(*) FROM ARInvDet WHERE UnitCost IS NOT NULL")),
                           stock().join(','),
                           balance().join(',')}
            .join(' ');
    }
    // Nobody holds the control tables or the locks: another workstation takes them at once.
    void expectNothingHeld() {
        engine::Database& other = company.server().openAnother();
        for (const char* table : {"JVCtl", "ARPmtCtl"}) {
            engine::Table ctl(other, table);
            ctl.exclusive = true;
            EXPECT_NO_THROW(ctl.open()) << table;
        }
        for (const char* table : {"ARInv", "CBalance", "IBalance"}) {
            engine::Table t(other, table);
            t.open();
            EXPECT_NO_THROW(t.lockTable()) << table;
            t.unlockTable();
        }
    }
};

}  // namespace vorlix::test
