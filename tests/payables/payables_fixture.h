// A test company on either backend with the lookup data module installed, a
// company row whose default currency is 1, two currencies (1 "Dollar", 2
// "Euro"), two ledger accounts (1 "5000", 2 "5100") and helpers for vendors
// and the rows that name them.
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLineEdit>
#include <initializer_list>
#include <utility>

namespace vorlix::test {

class PayablesTest : public ::testing::TestWithParam<engine::Backend> {
  protected:
    PayablesTest() : company(GetParam()), lookUps(company.db()) {
        shell::dmLookUps = &lookUps;
        engine::Table& record = company.context().tblCompany();
        record.open();
        record.append();
        record.fieldByName("CompanyName").setValue("Test Ltd");
        record.fieldByName("DefaultCurrencyID").setValue(1);
        record.post();
        for (auto [id, number] : {std::pair{1, "5000"}, std::pair{2, "5100"}})
            insert("GLAccnt", {{"GLAccountID", id},
                               {"GLAccount", number},
                               {"AccountName", QString("Account ") + number},
                               {"AccountType", 1}});
        addCurrency(1, "Dollar");
        addCurrency(2, "Euro");
    }
    ~PayablesTest() override { shell::dmLookUps = nullptr; }

    engine::Database& db() { return company.db(); }

    using Values = std::initializer_list<std::pair<const char*, QVariant>>;
    void insert(const QString& table, Values values) {
        engine::Table t(db(), table);
        t.open();
        t.insert();
        for (const auto& [field, value] : values)
            t.fieldByName(field).setValue(value);
        t.post();
    }
    void addCurrency(qint64 id, const QString& name) {
        insert("Currency", {{"CurrencyID", id},
                            {"CurrencyName", name},
                            {"APGLAccountID", 1},
                            {"APDiscGLAccountID", 1},
                            {"ARGLAccountID", 1},
                            {"ARDiscGLAccountID", 1}});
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
    qint64 count(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }

    TestCompany company;
    shell::TdmLookUps lookUps;
};

}  // namespace vorlix::test
