// Adjustments, their lines and the items they move, on either backend, with
// the written rows rendered as text.
#pragma once

#include "../inventory_fixture.h"

#include "../../ui/PrintQString.h"
#include "engine/Currency.h"

#include <QDate>

namespace vorlix::test {

// Gives inventory tests short calls that insert items, adjustments, adjustment lines and balances,
// and reads tables back as lists of text lines. A test fills the tables first, runs the code it is
// about, then can compare balances() and history(), both built on rows(), with expected strings.
// The rows refer to items, warehouses and adjustments by id alone, so the ids have to agree
// between calls.
class AdjustmentTest : public InventoryTest {
  protected:
    static QVariant money(double x) { return QVariant::fromValue(engine::Currency::fromDouble(x)); }

    // An item with its costs and its COGS and inventory accounts (0: none).
    void addCostedItem(qint64 id, qint64 typeId, double wgtAvg, QVariant standard, qint64 cogs,
                       qint64 inventory) {
        insert("Item", {{"ItemID", id},
                        {"ItemNo", QString("I%1").arg(id)},
                        {"ItemDescription", QString("Item %1").arg(id)},
                        {"SalesGLAccountID", 1},
                        {"ItemTypeID", typeId},
                        {"WgtAvgCost", money(wgtAvg)},
                        {"StandardCost", standard.isNull() ? QVariant() : money(standard.toDouble())},
                        {"COGSGLAccountID", cogs ? QVariant(cogs) : QVariant()},
                        {"InventoryGLAccountID", inventory ? QVariant(inventory) : QVariant()}});
    }
    void addAdjustment(qint64 id, const QString& description, qint64 warehouse, QVariant from = {},
                       bool posted = false) {
        // Every adjustment gets the same date, 12 March 2024, with the matching year and period;
        // only the arguments vary.
        insert("IAdjust", {{"AdjustmentID", id},
                           {"GLYear", 2024},
                           {"GLPeriod", 3},
                           {"AdjDate", QDate(2024, 3, 12)},
                           {"AdjDescription", description},
                           {"WarehouseID", warehouse},
                           {"Posted", posted},
                           {"FromWarehouseID", from}});
    }
    void addLine(qint64 adjustment, int seq, qint64 item, QVariant quantity) {
        insert("IAdjDet",
               {{"AdjustmentID", adjustment}, {"Seq", seq}, {"ItemID", item}, {"Quantity", quantity}});
    }
    void setBalance(qint64 item, qint64 warehouse, double qty) {
        insert("IBalance", {{"ItemID", item}, {"WarehouseID", warehouse}, {"QtyOnHand", qty}});
    }
    void setJVControl(qint64 nextId, qint64 nextNumber) {
        // Appends a row with its values in field order and replaces nothing, so a second call adds
        // a second row.
        engine::Table t(db(), "JVCtl");
        t.open();
        t.appendRecord({nextId, nextNumber});
    }

    // Every row of `sql`, fields joined by blanks (Null as "-").
    QStringList rows(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next()) {
            QStringList fields;
            for (int i = 0; i < q.fieldCount(); ++i)
                fields << (q.field(i).isNull() ? QString("-") : q.field(i).asString());
            out << fields.join(' ');
        }
        return out;
    }
    QStringList balances() {
        return rows("SELECT ItemID, WarehouseID, QtyOnHand FROM IBalance ORDER BY ItemID, WarehouseID");
    }
    QStringList history() {
        // IHistID orders the lines but is not among them, so expected texts do not depend on the
        // ids given out.
        return rows(
            "SELECT ItemID, WarehouseID, TransType, Quantity, UnitCost, AdjustmentID FROM IHist ORDER BY "
            "IHistID");
    }
};

}  // namespace vorlix::test
