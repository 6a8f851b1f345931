// A company with posted and unposted AR invoices over items of a sales type,
// a non-sales type and no type, two customers (one with a salesman), and
// helpers to add more lines.
#pragma once

#include "engine/Query.h"
#include "support/company/LookUpsCompanyTest.h"
#include "support/company/OpenWindows.h"

#include <QApplication>
#include <QDate>
#include <QPointer>

namespace vorlix::test {

// Builds a small set of sales data whose results can be worked out by hand. The constructor writes
// the company row and master data first, then three invoices, then six lines, of which four count
// as posted sales: 100/1, 100/3, 101/1 and 101/2. Derived tests add rows through the same helpers
// and compare the rows of an open query with keys(), which names each one by invoice and sequence.
// The destructor removes the windows a test left open.
class SalesTest : public LookUpsCompanyTest {
  protected:
    SalesTest() {
        engine::Table& c = addCompanyRow();
        c.fieldByName("FiscalYear").setValue(2021);
        c.post();
        insert("ItemType", {{"ItemTypeID", 1}, {"TypeName", "Goods"}, {"NonSales", false}});
        insert("ItemType", {{"ItemTypeID", 2}, {"TypeName", "Deposits"}, {"NonSales", true}});
        insert("ItemType", {{"ItemTypeID", 3}, {"TypeName", "Unflagged"}});
        insert("ItemSubtype", {{"ItemSubtypeID", 11}, {"SubtypeName", "Small"}, {"ItemTypeID", 1}});
        insert("ItemSubtype", {{"ItemSubtypeID", 21}, {"SubtypeName", "Cash"}, {"ItemTypeID", 2}});
        item(1, "W-1", "Widget", 1, 11);
        item(2, "DEP", "Deposit", 2);
        item(3, "L-3", "Loose", {});
        item(4, "U-4", "Unflagged thing", 3);
        // The first name is null, so a full name built from this row has to come out as plain
        // "Lopez".
        insert("Salesman", {{"SalesmanID", 5}, {"FirstName", QVariant()}, {"LastName", "Lopez"}});
        // The quotes in the name must be doubled in a CSV export. This is also the one customer
        // that a filter on salesman 5 can find.
        insert("Customer", {{"CustomerID", 1},
                            {"CustomerNo", "C1"},
                            {"CustomerName", "Ann \"Big\" Shop"},
                            {"Country", "Canada"},
                            {"SalesmanID", 5}});
        insert("Customer",
               {{"CustomerID", 2}, {"CustomerNo", "C2"}, {"CustomerName", "Bob"}, {"Country", "Finland"}});
        // id, customer, number, date, year, period, rate, posted
        invoice(100, 1, "A-100", QDate(2021, 3, 4), 2021, 3, 0.9, true);
        // The apostrophe in the number must be doubled wherever it is written into SQL text.
        invoice(101, 2, "O'Neil", QDate(2021, 4, 9), 2021, 4, 1, true);
        invoice(102, 2, "DRAFT", QDate(2021, 5, 1), 2021, 5, 1, false);
        // 7 x 1.115 is 7.805, rounded to 7.81; at rate 0.9 that is 7.029, rounded to 7.03; less
        // the cost of 7 x 2 the profit is -6.97.
        line(100, 1, 1, 7, 1.115, 2);
        line(100, 2, 2, 1, 50, 0);      // non-sales type
        line(100, 3, 3, 2, 4, 1);       // no type
        line(101, 1, 4, 3, 10.005, 0);  // type without a flag
        // A credit: the negative quantity makes the amount -12.50.
        line(101, 2, 1, -1, 12.5, 0);
        line(102, 1, 1, 9, 9, 0);  // not posted
    }
    // This body runs before the base class is destroyed, so open windows go while what the base
    // class holds still exists.
    ~SalesTest() override {
        test::deleteOpenWindows();
    }

    void item(qint64 id, const QString& number, const QString& description, QVariant type,
              QVariant subtype = {}) {
        insert("Item", {{"ItemID", id},
                        {"ItemNo", number},
                        {"ItemDescription", description},
                        {"SalesGLAccountID", 1},
                        {"ItemTypeID", type},
                        {"ItemSubtypeID", subtype}});
    }
    void invoice(qint64 id, qint64 customer, const QString& number, QDate date, int year, int period,
                 double rate, bool posted) {
        insert("ARInv", {{"ARInvoiceID", id},
                         {"CustomerID", customer},
                         {"InvoiceNo", number},
                         {"InvoiceDate", date},
                         {"GLYear", year},
                         {"GLPeriod", period},
                         {"ExchangeRate", rate},
                         {"Posted", posted}});
    }
    void line(qint64 invoiceId, int seq, qint64 itemId, double quantity, double price, double cost) {
        insert("ARInvDet", {{"ARInvoiceID", invoiceId},
                            {"Seq", seq},
                            {"ItemID", itemId},
                            {"Quantity", quantity},
                            {"UnitPrice", price},
                            {"UnitCost", cost}});
    }
    // "ARInvoiceID/Seq" of each row of `q` from the first, in its order.
    static QStringList keys(engine::Query& q) {
        QStringList out;
        // Leaves the query past its last row, so call first() before reading fields again.
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName("ARInvoiceID").asString() + "/" + q.fieldByName("Seq").asString();
        return out;
    }
};

}  // namespace vorlix::test
