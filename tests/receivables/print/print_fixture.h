// Invoices to print on either backend: the invoice fixture's company, tax "G"
// at 7 %, customer 1 in Toronto, helpers for invoices with any fields and for
// lines with notes, and the layout settings of a company without a logo.
#pragma once

#include "../invoices/invoice_fixture.h"

#include "receivables/print/InvoiceLayoutSettings.h"

namespace vorlix::test {

class PrintTest : public InvoiceTest {
  protected:
    PrintTest() {
        exec(
            "UPDATE Customer SET AddressLine1 = '1 King St', City = 'Toronto', StateProv = 'ON', "
            "ZipCode = 'M5V 2T6', Country = 'Canada', CustomerNo = 'C100' WHERE CustomerID = 1");
        addItemType(1, "Goods", false);
        addItem(1, "Widget", 1, 0, 0, "GP");
    }
    void exec(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.execSql();
    }
    // An unprinted invoice of customer 1 for 100.00 taxable "G" at 7 %, with `set` applied after.
    void addPrintInvoice(qint64 id, const QString& number, const QString& set = {}) {
        addInvoice(id, number, 100);
        exec(QString("UPDATE ARInv SET InvoiceDate = '2026-03-05', Description = 'Invoice %1', NetDays = 30, "
                     "PurchaseOrderNo = 'PO-%1' WHERE ARInvoiceID = %2")
                 .arg(number)
                 .arg(id));
        if (!set.isEmpty())
            exec(QString("UPDATE ARInv SET %1 WHERE ARInvoiceID = %2").arg(set).arg(id));
    }
    void addPrintLine(qint64 invoice, int seq, double quantity, double price, const QString& notes = {}) {
        insert("ARInvDet", {{"ARInvoiceID", invoice},
                            {"Seq", seq},
                            {"ItemID", 1},
                            {"Quantity", quantity},
                            {"UnitPrice", money(price)},
                            {"TaxCodes", "GP"},
                            {"Notes", notes.isEmpty() ? QVariant() : QVariant(notes)}});
    }
    static receivables::InvoiceLayoutSettings layoutSettings() {
        receivables::InvoiceLayoutSettings s;
        s.company = {"Test Ltd", "5 Bay St", "Toronto", "", "416-555-0100", "R123", {}, {}};
        s.headings = {"Invoice",  "Credit Note", "Sold to",      "Ship to",
                      "Same",     "Invoice no.", "Invoice Date", "Purchase Order",
                      "Quantity", "Item no.",    "Description",  "Unit Price",
                      "Tax",      "Amount",      "Subtotal",     "Invoice Amount"};
        s.userCountry = "Canada";
        return s;
    }
};

}  // namespace vorlix::test
