// The AP invoice list over a company with two vendors (10005 "Power Co" with
// a phone and e-mail, 10006 "Water Ltd") and helpers for invoices, lines and
// payments.
#pragma once

#include "../invoices/apinvoice_fixture.h"

#include "payables/invoicelist/APInvoicesForm.h"
#include "support/company/OpenWindows.h"

#include <QApplication>
#include <QPointer>

namespace vorlix::test {

// Keeps one list window over stored invoices for the tests built on it. Tests store their rows
// first and then call open(), which creates the window the first time and rereads the table each
// time. listedNumbers() and the tests work through that same window and share its current row.
class APInvoiceListTest : public APInvoiceTest {
  protected:
    APInvoiceListTest() {
        addTermsVendor(10005, "10005", 0, 0, 0);
        addTermsVendor(10006, "10006", 0, 0, 0);
        engine::Query q(db());
        q.setSql(
            "UPDATE Vendor SET VendorName = 'Power Co', Phone = '555-1', EMail = 'a b@x.com' "
            "WHERE VendorID = 10005");
        q.execSql();
        q.setSql("UPDATE Vendor SET VendorName = 'Water Ltd' WHERE VendorID = 10006");
        q.execSql();
        // New invoices are numbered from 100, clear of the small ids the tests store.
        insert("APInvCtl", {{"NextInvoiceID", 100}});
    }
    ~APInvoiceListTest() override {
        // Other windows go before the list. If open() was never called, list is null and the
        // delete does nothing.
        test::deleteOpenWindows(list);
        delete list;
    }
    // An invoice with its description, date and owing amount.
    void addListed(qint64 id, qint64 vendorId, const QString& number, double amount, double owing,
                   const QString& description = {}, QDate date = QDate(2021, 3, 1), bool posted = false) {
        // The base helper inserts the row; the update then sets the columns it takes no values
        // for.
        addStoredInvoice(id, vendorId, number, amount, posted);
        engine::Query q(db());
        q.sql = {"UPDATE APInv SET Owing = :Owing, Description = :Description, InvoiceDate = :InvoiceDate",
                 "WHERE APInvoiceID = :ID"};
        q.setParam("Owing", money(owing));
        q.setParam("Description", description);
        q.setParam("InvoiceDate", date);
        q.setParam("ID", id);
        q.execSql();
    }
    payables::TfrmAPInvoices& open() {
        if (list == nullptr)
            list = new payables::TfrmAPInvoices;
        list->tblAPInv.refresh();
        return *list;
    }
    // Reads the rows in the view's current filter and order. It needs open() first and leaves the
    // table at its end, so a test that wants a certain row must locate it again.
    QStringList listedNumbers() {
        QStringList out;
        engine::Table& t = list->tblAPInv;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName("InvoiceNo").asString();
        return out;
    }
    template <class W>
    static QList<W*> windowsOf() {
        QList<W*> out;
        // topLevelWidgets() also returns hidden windows; these are skipped, so a window that was
        // built but refused does not count.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<W*>(w);
                found != nullptr && !found->testAttribute(Qt::WA_WState_Hidden))
                out << found;
        return out;
    }

    payables::TfrmAPInvoices* list = nullptr;
};

}  // namespace vorlix::test
