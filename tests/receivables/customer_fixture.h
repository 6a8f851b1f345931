// The receivables company made ready for customers: a company row whose
// default currency is 1 and default taxes 1 and 2, two currencies (1
// "Dollar", 2 "Euro"), the two taxes, salesman 1 "Ann Lee" and customer type 1
// "Retail". Customer 1 "Acme Ltd." (number "1") comes from the base fixture.
#pragma once

#include "receivables_fixture.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace vorlix::test {

class CustomerTest : public ReceivablesTest {
  protected:
    CustomerTest() {
        addTax(1, "GST");
        addTax(2, "PST", "P");
        engine::Table& record = addCompanyRow();
        record.fieldByName("DefaultCurrencyID").setValue(1);
        record.fieldByName("DfltTax1ID").setValue(1);
        record.fieldByName("DfltTax2ID").setValue(2);
        record.post();
        addCurrency(1, "Dollar");
        addCurrency(2, "Euro");
        insert("Salesman", {{"SalesmanID", 1}, {"FirstName", "Ann"}, {"LastName", "Lee"}});
        insert("CusType", {{"CustomerTypeID", 1}, {"TypeName", "Retail"}});
    }
    void addCustomer(qint64 id, const QString& number, const QString& name, QVariant typeId = {},
                     bool suspended = false, qint64 currencyId = 1) {
        insert("Customer", {{"CustomerID", id},
                            {"CustomerNo", number},
                            {"CustomerName", name},
                            {"CurrencyID", currencyId},
                            {"CustomerTypeID", typeId},
                            {"Suspended", suspended}});
    }
    void addInvoice(qint64 id, qint64 customerId, bool posted) {
        insert("ARInv", {{"ARInvoiceID", id},
                         {"CustomerID", customerId},
                         {"InvoiceNo", QString::number(id)},
                         {"Posted", posted}});
    }
    static constexpr CounterRow kCustCtl{"CustCtl", "NextCustomerNo", "NextCustomerID"};
    void setCounters(qint64 nextNo, qint64 nextId) { setNumbering(kCustCtl, nextNo, nextId); }
    // Text typed by the user: the bound field takes it when the record is saved.
    static void typeInto(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    std::pair<qint64, qint64> counters() { return numberingCounters(kCustCtl); }
};

}  // namespace vorlix::test
