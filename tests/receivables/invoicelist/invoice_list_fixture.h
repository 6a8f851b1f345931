// Stored AR invoices for the invoices list: invoice helpers of the entry
// window's fixture plus two priced items and lines with prices and notes.
#pragma once

#include "../invoices/invoice_fixture.h"

#include "engine/Table.h"

namespace vorlix::test {

class InvoiceListTest : public InvoiceTest {
  protected:
    InvoiceListTest() {
        addItemType(9, "Service", false);
        addItem(1, "Copper pipe", 9, 1.00, 50.00, "G");
        addItem(2, "Labour", 9, 1.00, 20.00, "G");
    }
    void addPricedLine(qint64 invoice, int seq, qint64 item, double quantity, double price,
                       const QString& notes = {}) {
        insert("ARInvDet", {{"ARInvoiceID", invoice},
                            {"Seq", seq},
                            {"ItemID", item},
                            {"Quantity", quantity},
                            {"UnitPriceB4Disc", money(price)},
                            {"UnitPrice", money(price)},
                            {"PercentDiscount", 0.0},
                            {"TaxCodes", "G"},
                            {"Notes", notes.isEmpty() ? QVariant() : QVariant(notes)}});
    }
    void exec(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.execSql();
    }
};

}  // namespace vorlix::test
