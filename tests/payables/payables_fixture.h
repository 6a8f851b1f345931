// A test company on either backend with the lookup data module installed, a
// company row whose default currency is 1, two currencies (1 "Dollar", 2
// "Euro"), two ledger accounts (1 "5000", 2 "5100") and helpers for vendors
// and the rows that name them.
#pragma once

#include "engine/Query.h"
#include "support/company/LookUpsCompanyTest.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace vorlix::test {

class PayablesTest : public LookUpsCompanyTest {
  protected:
    PayablesTest() {
        engine::Table& record = addCompanyRow();
        record.fieldByName("DefaultCurrencyID").setValue(1);
        record.post();
        addAccounts({{1, "5000"}, {2, "5100"}});
        addCurrency(1, "Dollar");
        addCurrency(2, "Euro");
    }

    void addVendor(qint64 id, const QString& number, const QString& name, QVariant typeId = {},
                   bool suspended = false, qint64 currencyId = 1) {
        insert("Vendor", {{"VendorID", id},
                          {"VendorNo", number},
                          {"VendorName", name},
                          {"CurrencyID", currencyId},
                          {"VendorTypeID", typeId},
                          {"Suspended", suspended}});
    }
    void addType(qint64 id, const QString& name) {
        insert("VendType", {{"VendorTypeID", id}, {"TypeName", name}});
    }
    void addInvoice(qint64 id, qint64 vendorId, bool posted) {
        insert("APInv", {{"APInvoiceID", id},
                         {"VendorID", vendorId},
                         {"InvoiceNo", QString("I-%1").arg(id)},
                         {"Posted", posted}});
    }
    // Text typed by the user: the bound field takes it when the record is saved.
    static void typeInto(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

};

}  // namespace vorlix::test
