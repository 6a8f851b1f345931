/*
 * Deletes posted documents older than the purge year and folds old stock movements into balance
 * rows. Each public purge opens one transaction naming the tables it changes, runs its steps and
 * commits last, so an exception on the way leaves the transaction uncommitted. Documents go
 * through deletePostedDocuments, header table first and lines second. For inventory,
 * collapseHistory then reads the sums into memory before it changes IHist group by group.
 */
#include "PurgeRun.h"

#include "engine/Query.h"
#include "engine/Transaction.h"

#include <memory>
#include <vector>

namespace vorlix::maintenance {

namespace {

// The movement types that count in a stock balance; others are not collapsed.
const QString kStockTypes = QStringLiteral("(TransType BETWEEN 1 AND 5)");

// One item and warehouse with the net quantity of its old movements. The ids stay QVariant so that
// Null remains distinct from zero or an empty text.
struct Group {
    QVariant item, warehouse;
    double quantity;
};

// Null ids match with IS NULL, so that a Null group's "Balance Forward" row
// is found again by the next run.
QString matching(const QString& field, const QVariant& value) {
    return value.isNull() ? field + " IS NULL" : field + " = :" + field;
}

}  // namespace

void PurgeRun::purgeGL() {
    progress_(0, 0);
    engine::Transaction tx(db_, {"JV", "JVDet"});
    deletePostedDocuments("JV", "JVDet", "JVID");
    tx.commit();
}

void PurgeRun::purgeInventory() {
    progress_(0, 0);
    engine::Transaction tx(db_, {"IAdjust", "IAdjDet", "IReceipt", "IRecDet", "IHist"});
    deletePostedDocuments("IAdjust", "IAdjDet", "AdjustmentID");
    deletePostedDocuments("IReceipt", "IRecDet", "ReceiptID");
    collapseHistory();
    tx.commit();
}

void PurgeRun::deletePostedDocuments(const QString& documents, const QString& details, const QString& id) {
    engine::Query q(db_);
    // The year and Posted are tested on the documents alone, so they must go first: the second
    // statement finds the lines to remove by their missing document. Lines that had lost their
    // document earlier go with them.
    q.sql = {"DELETE FROM " + documents, "WHERE (GLYear < " + QString::number(year_) + ")", "AND (Posted = true)"};
    q.execSql();
    q.sql = {"DELETE FROM " + details + " WHERE " + id + " NOT IN (SELECT " + id + " FROM " + documents + ")"};
    q.execSql();
}

void PurgeRun::collapseHistory() {
    const QString old = "(GLYear < " + QString::number(year_) + ")";
    std::vector<Group> groups;
    {
        // The block ends the query and its bulk read before the deletes and inserts below change
        // the same table. Types 2 and 5 count as negative: 10 of type 1, 4 of type 2 and 1 of type
        // 3 give 7.
        engine::Query sums(db_);
        sums.sql = {"SELECT ItemID, WarehouseID, SUM",
                    "(CASE",
                    "WHEN TransType=1 THEN Quantity",
                    "WHEN TransType=2 THEN -Quantity",
                    "WHEN TransType=3 THEN Quantity",
                    "WHEN TransType=4 THEN Quantity",
                    "WHEN TransType=5 THEN -Quantity",
                    "END)",
                    "AS TotQuantity",
                    "FROM IHist",
                    "WHERE " + old + " AND " + kStockTypes,
                    "GROUP BY ItemID, WarehouseID"};
        sums.open();
        engine::SequentialRead bulk(sums);  // one pass, not a page query per page
        for (sums.first(); !sums.eof(); sums.next())
            groups.push_back({sums.fieldByName("ItemID").value(), sums.fieldByName("WarehouseID").value(),
                              sums.fieldByName("TotQuantity").value().toDouble()});
    }

    engine::Query insert(db_);
    insert.sql = {"INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity, "
                  "TransDescription)",
                  "VALUES (:ItemID, :WarehouseID, :GLYear, :GLPeriod, :TransType, :TransDate, :Quantity, "
                  ":TransDescription)"};
    // The balance is dated in the last purged year, so it still lies below the purge year: with
    // 2005 the row gets 2004, period 12. Being of type 1 as well, it is summed and replaced by the
    // next run, and a negative balance keeps its sign in Quantity.
    insert.setParam("GLYear", year_ - 1);
    insert.setParam("GLPeriod", 12);
    insert.setParam("TransType", 1);
    insert.setParam("TransDate", today_);
    insert.setParam("TransDescription", QStringLiteral("Balance Forward"));

    const int total = int(groups.size());
    progress_(0, total);
    int done = 0;
    // One delete per kind of group (Null item, Null warehouse), each prepared once.
    std::unique_ptr<engine::Query> deletes[4];
    for (const Group& group : groups) {
        // The index has one bit for each Null id: both set gives 0, Null warehouse 1, Null item 2,
        // both Null 3. The SQL text differs between these cases, so they can't share a query.
        auto& remove = deletes[(group.item.isNull() ? 2 : 0) + (group.warehouse.isNull() ? 1 : 0)];
        if (!remove) {
            remove = std::make_unique<engine::Query>(db_);
            remove->sql = {"DELETE FROM IHist", "WHERE " + old + " AND " + kStockTypes,
                           "AND (" + matching("ItemID", group.item) + ")",
                           "AND (" + matching("WarehouseID", group.warehouse) + ")"};
        }
        // A Null id is written into the SQL as IS NULL, which leaves no parameter to set.
        if (!group.item.isNull())
            remove->setParam("ItemID", group.item);
        if (!group.warehouse.isNull())
            remove->setParam("WarehouseID", group.warehouse);
        // Must run before the insert: the new balance row meets the same conditions and would be
        // deleted with the old movements.
        remove->execSql();
        // Sums of doubles may miss zero by a rounding residue; a group within a millionth of zero
        // loses its movements and gets no balance row.
        if (group.quantity < -0.000001 || group.quantity > 0.000001) {
            insert.setParam("ItemID", group.item);
            insert.setParam("WarehouseID", group.warehouse);
            insert.setParam("Quantity", group.quantity);
            insert.execSql();
        }
        progress_(++done, total);
    }
}

}  // namespace vorlix::maintenance
