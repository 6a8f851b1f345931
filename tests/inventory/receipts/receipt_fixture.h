// Receipts, their lines, vendors with exchange rates and the items they cost,
// on either backend.
#pragma once

#include "../adjustments/adjustment_fixture.h"

namespace vorlix::test {

// Adds the rows that the receipt tests work on, straight into the tables and without the rules of
// the program. A receipt or line may therefore name a vendor or item that does not exist, which
// the posting tests rely on. Vendors bring their own currency, counters feed the copy test, and
// the costs are read back as text for comparison.
class ReceiptTest : public AdjustmentTest {
  protected:
    // A vendor paid in a currency of its own at `rate` (empty: no rate).
    void addVendor(qint64 id, QVariant rate = {}) {
        // The currency takes the vendor's id, so each vendor added has a rate of its own. An empty
        // rate is stored as null.
        insert("Currency", {{"CurrencyID", id},
                            {"CurrencyName", QString("Currency %1").arg(id)},
                            {"ExchangeRate", rate},
                            {"APGLAccountID", 1},
                            {"APDiscGLAccountID", 1},
                            {"ARGLAccountID", 1},
                            {"ARDiscGLAccountID", 1}});
        insert("Vendor", {{"VendorID", id},
                          {"VendorNo", QString("V%1").arg(id)},
                          {"VendorName", "Vendor"},
                          {"CurrencyID", id}});
    }
    void addReceipt(qint64 id, const QString& number, qint64 vendor, qint64 warehouse, const QString& po = {},
                    bool posted = false) {
        // Year, period and date are the same for every receipt, and an empty order number is
        // stored as null rather than as empty text.
        insert("IReceipt", {{"ReceiptID", id},
                            {"ReceiptNo", number},
                            {"GLYear", 2024},
                            {"GLPeriod", 3},
                            {"ReceiptDate", QDate(2024, 3, 12)},
                            {"PurchaseOrderNo", po.isEmpty() ? QVariant() : QVariant(po)},
                            {"VendorID", vendor},
                            {"WarehouseID", warehouse},
                            {"Posted", posted}});
    }
    void addReceiptLine(qint64 receipt, int seq, qint64 item, double quantity, double unitCost) {
        insert("IRecDet", {{"ReceiptID", receipt},
                           {"Seq", seq},
                           {"ItemID", item},
                           {"QtyReceived", quantity},
                           {"UnitCost", money(unitCost)}});
    }
    void setCounters(qint64 nextId, qint64 nextNo) {
        engine::Table ctl(db(), "ItemCtl");
        ctl.open();
        // The counters live in one row, which is created at the first call and changed after that;
        // a second insert would leave two rows.
        if (ctl.isEmpty())
            ctl.insert();
        else
            ctl.edit();
        ctl.fieldByName("NextInvReceiptID").setValue(nextId);
        ctl.fieldByName("NextInvReceiptNo").setValue(nextNo);
        ctl.post();
    }
    // One text per item in id order, such as "10 1.03" for item 10 at a cost of 1.03.
    QStringList costs() { return rows("SELECT ItemID, WgtAvgCost FROM Item ORDER BY ItemID"); }
};

}  // namespace vorlix::test
