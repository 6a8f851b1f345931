// A test company on either backend with the lookup data module installed, and
// helpers that write the rows the inventory windows and rules read.
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <initializer_list>
#include <utility>

namespace vorlix::test {

class InventoryTest : public ::testing::TestWithParam<engine::Backend> {
  protected:
    InventoryTest() : company(GetParam()), lookUps(company.db()) {
        shell::dmLookUps = &lookUps;
        engine::Table& record = company.context().tblCompany();
        record.open();
        record.append();
        record.fieldByName("CompanyName").setValue("Test Ltd");
        record.post();
    }
    ~InventoryTest() override { shell::dmLookUps = nullptr; }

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
    void addType(qint64 id, const QString& name, bool inventory = true, int costing = 1) {
        insert("ItemType", {{"ItemTypeID", id},
                            {"TypeName", name},
                            {"Inventory", inventory},
                            {"CostingMethod", costing},
                            {"NonSales", false}});
    }
    void addSubtype(qint64 id, const QString& name, qint64 typeId) {
        insert("ItemSubtype", {{"ItemSubtypeID", id}, {"SubtypeName", name}, {"ItemTypeID", typeId}});
    }
    void addWarehouse(qint64 id, const QString& name) {
        insert("Warehse", {{"WarehouseID", id}, {"WarehouseName", name}});
    }
    void addAccount(qint64 id, const QString& number) {
        insert("GLAccnt", {{"GLAccountID", id},
                           {"GLAccount", number},
                           {"AccountName", "Account " + number},
                           {"AccountType", 1}});
    }
    void addTax(qint64 id, const QString& name, const QString& code) {
        insert("Tax", {{"TaxID", id},
                       {"TaxName", name},
                       {"Rate", 5.0},
                       {"TaxCode", code},
                       {"TaxDescription", name},
                       {"TaxGLAccountID", 1}});
    }
    void addItem(qint64 id, const QString& number, qint64 typeId, QVariant subtypeId = {}) {
        insert("Item", {{"ItemID", id},
                        {"ItemNo", number},
                        {"ItemDescription", "Item " + number},
                        {"SalesGLAccountID", 1},
                        {"ItemTypeID", typeId},
                        {"ItemSubtypeID", subtypeId}});
    }
    // Text typed by the user: the bound field takes it when the record is saved.
    static void typeInto(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
    }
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
