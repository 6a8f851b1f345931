// A company with items, warehouses, inventory history rows of every type and
// stock lines, and the inventory windows and item picker registered.
#pragma once

#include "../inventory_fixture.h"
#include "inventory/InventoryRegistration.h"
#include "support/company/OpenWindows.h"

#include <QApplication>
#include <QDate>
#include <QPointer>

namespace vorlix::test {

// Fills the test company in its constructor with a small, fixed set of inventory rows, so that the
// derived window tests can state exact counts, texts and row orders. The helpers write through
// insert(), and the windows are registered once the rows are in place. Tests depend on the ids:
// item 7 is stocked in both warehouses, item 8 in warehouse 1 only and item 9 nowhere. A changed
// or added row therefore shifts expected results in several tests.
class InvHistoryTest : public InventoryTest {
  protected:
    InvHistoryTest() {
        engine::Table& c = company.context().tblCompany();
        c.edit();
        // Later than the year of any history row below, so a 2025 proposed by the filter dialog
        // can only have come from the company.
        c.fieldByName("FiscalYear").setValue(2025);
        c.post();
        addType(5, "Parts");
        addType(6, "Tools");
        addWarehouse(1, "Main");
        addWarehouse(2, "Shop");
        item(7, "P-7", "Pump", 5);
        item(8, "V-1", "Valve \"big\"", 6);
        item(9, "Z-9", "Zinc", 5);
        // id, item, warehouse, year, period, type, date, quantity, unit cost, text, document field, id
        history(1, 7, 2, 2024, 3, 2, QDate(2024, 3, 5), 1.5, {}, "Sale INV-1", "ARInvoiceID", 55);
        history(2, 8, {}, 2024, 2, 3, QDate(2024, 2, 9), 10, 2.5, "Receipt \"A\"", "ReceiptID", 31);
        history(3, 7, 1, 2023, 12, 1, QDate(2023, 12, 20), -2, {}, "Count", "AdjustmentID", 4);
        history(4, 7, 1, 2023, 11, 4, QDate(2023, 11, 2), 3, {}, "Made", nullptr, 0);
        history(5, 8, 1, 2023, 10, 5, QDate(2023, 10, 2), 1, {}, "Used", nullptr, 0);
        // Type 9 has no text, so this row shows that the grid and the export leave the type empty.
        history(6, 8, 1, 2023, 9, 9, QDate(2023, 9, 2), 1, {}, "Odd", nullptr, 0);
        stock(7, 1, 5);
        stock(7, 2, 3);
        stock(8, 1, 10);
        inventory::registerInventory();
    }
    ~InvHistoryTest() override {
        // A derived destructor runs before those of its bases, so the windows are gone before the
        // company they read from.
        test::deleteOpenWindows();
    }

    void item(qint64 id, const QString& number, const QString& description, qint64 type) {
        insert("Item", {{"ItemID", id},
                        {"ItemNo", number},
                        {"ItemDescription", description},
                        {"SalesGLAccountID", 1},
                        {"ItemTypeID", type}});
    }
    void history(qint64 id, qint64 itemId, QVariant warehouse, int year, int period, int type, QDate date,
                 double quantity, QVariant unitCost, const QString& text, const char* documentField,
                 qint64 documentId) {
        insert("IHist", {{"IHistID", id},
                         {"ItemID", itemId},
                         {"WarehouseID", warehouse},
                         {"GLYear", year},
                         {"GLPeriod", period},
                         {"TransType", type},
                         {"TransDate", date},
                         {"Quantity", quantity},
                         {"UnitCost", unitCost},
                         {"TransDescription", text}});
        // The column differs by kind of document, so its name is put into a second statement: row
        // 1 gets SET ARInvoiceID = 55. With nullptr the row keeps no document at all.
        if (documentField != nullptr) {
            engine::Query q(db());
            q.setSql(QString("UPDATE IHist SET %1 = %2 WHERE IHistID = %3")
                         .arg(documentField)
                         .arg(documentId)
                         .arg(id));
            q.execSql();
        }
    }
    void stock(qint64 itemId, qint64 warehouse, double quantity) {
        insert("IBalance", {{"ItemID", itemId}, {"WarehouseID", warehouse}, {"QtyOnHand", quantity}});
    }
};

}  // namespace vorlix::test
