// AR invoices on either backend: the company's fiscal year 2026, one
// warehouse, a 7 % tax "G" on customer 1, and helpers for stored invoices,
// their lines and the control table, with rows rendered as text.
#pragma once

#include "../receivables_fixture.h"

#include "engine/Currency.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>

namespace vorlix::test {

// Base for the invoice tests. The constructor stores the rows that invoices refer to, and the
// helpers write straight to the tables, past the invoice code, so a test can set up states of its
// own choosing.
class InvoiceTest : public ReceivablesTest {
  protected:
    InvoiceTest() {
        // The row comes back still open for changes; post() is what stores the two fiscal fields.
        engine::Table& c = addCompanyRow();
        c.fieldByName("FiscalYear").setValue(2026);
        c.fieldByName("YearEndMonth").setValue(12);
        c.post();
        insert("Warehse", {{"WarehouseID", 1}, {"WarehouseName", "Main"}});
        addTax(1, "GST", "G");
        engine::Query q(db());
        // An UPDATE that finds no row does nothing and raises no error, so customer 1 has to exist
        // before this runs.
        q.setSql("UPDATE Customer SET Tax1ID = 1 WHERE CustomerID = 1");
        q.execSql();
    }
    static QVariant money(double x) { return QVariant::fromValue(engine::Currency::fromDouble(x)); }

    // Empties the table first, so that it holds exactly one row whatever ran before.
    void setCounters(qint64 nextId, qint64 nextNo) {
        engine::Query del(db());
        del.setSql("DELETE FROM ARInvCtl");
        del.execSql();
        insert("ARInvCtl", {{"NextInvoiceID", nextId}, {"NextInvoiceNo", nextNo}});
    }
    // A stored invoice of customer 1 with a taxable "G" bucket of `taxable` and its 7 % tax.
    void addInvoice(qint64 id, const QString& number, double taxable, bool posted = false) {
        // A taxable 100 is stored as 107 in both InvoiceAmount and Owing. A test that wants a
        // round total divides first: 900 / 1.07 gives 900 owing.
        const double amount = taxable + taxable * 0.07;
        // Date, year and period follow the clock, so a test with fixed periods has to override
        // them. No CurrencyID is set.
        insert("ARInv", {{"ARInvoiceID", id},
                         {"CustomerID", 1},
                         {"InvoiceNo", number},
                         {"WarehouseID", 1},
                         {"InvoiceDate", QDate::currentDate()},
                         {"GLYear", QDate::currentDate().year()},
                         {"GLPeriod", QDate::currentDate().month()},
                         {"InvoiceAmount", money(amount)},
                         {"Owing", money(amount)},
                         {"Tax1ID", 1},
                         {"Tax1Code", "G"},
                         {"Tax1Rate", 7.0},
                         {"TaxableAmtCode1", "G"},
                         {"TaxableAmount1", money(taxable)},
                         {"Printed", false},
                         {"Posted", posted}});
    }
    void addItemType(qint64 id, const QString& name, bool inventory, bool nonSales = false, int costing = 1) {
        insert("ItemType", {{"ItemTypeID", id},
                            {"TypeName", name},
                            {"Inventory", inventory},
                            {"NonSales", nonSales},
                            {"CostingMethod", costing}});
    }
    // The one cost goes into both the average and the standard column, so a test gets the same
    // figure whichever of them is read.
    void addItem(qint64 id, const QString& description, qint64 type, double cost, double price = 0,
                 const QString& taxCodes = {}) {
        insert("Item", {{"ItemID", id},
                        {"ItemNo", QString::number(id)},
                        {"ItemDescription", description},
                        {"SalesGLAccountID", 1},
                        {"ItemTypeID", type},
                        {"WgtAvgCost", money(cost)},
                        {"StandardCost", money(cost)},
                        {"UnitPrice", money(price)},
                        {"TaxCodes", taxCodes}});
    }
    // Leaves UnitPrice unset; tests that need a price insert the line themselves.
    void addLine(qint64 invoice, int seq, qint64 item, double quantity) {
        insert("ARInvDet",
               {{"ARInvoiceID", invoice}, {"Seq", seq}, {"ItemID", item}, {"Quantity", quantity}});
    }
    // Sorted by the invoice and then Seq, so the texts can be compared with a fixed list.
    QStringList lines() {
        return rows("SELECT ARInvoiceID, Seq, ItemID, Quantity FROM ARInvDet ORDER BY ARInvoiceID, Seq");
    }
    // Objects passed to deleteLater() wait for an event loop, which a test does not run; this
    // carries out the pending deletions at once, for whichever object they were posted.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace vorlix::test
