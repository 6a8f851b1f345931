// A test company on either backend with the lookup data module installed, and
// helpers that write the rows the inventory windows and rules read.
#pragma once

#include "engine/Query.h"
#include "support/company/LookUpsCompanyTest.h"

#include <QLineEdit>

namespace vorlix::test {

class InventoryTest : public LookUpsCompanyTest {
  protected:
    InventoryTest() { addCompanyRow().post(); }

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

};

}  // namespace vorlix::test
