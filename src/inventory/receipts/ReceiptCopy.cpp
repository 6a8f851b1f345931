// Receipt copy: see ReceiptCopy.h.
#include "inventory/receipts/ReceiptCopy.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

namespace vorlix::inventory {

// Takes a new receipt number, reads the source's header values for the caller and stores the
// source's lines under the new id. The number comes first, before the transaction starts, so
// giving up there leaves no lines behind. No header row is written here; the result carries what
// the caller needs to create it.
std::optional<ReceiptCopy> copyReceipt(engine::Database& db, qint64 sourceId) {
    const std::optional<ReceiptNumber> number = takeReceiptNumber(db);
    if (!number)
        return std::nullopt;
    ReceiptCopy copy;
    copy.number = *number;
    engine::Query header(db);
    header.sql = {"SELECT PurchaseOrderNo, VendorID, WarehouseID FROM IReceipt WHERE ReceiptID = :ReceiptID"};
    header.setParam("ReceiptID", sourceId);
    header.open();
    // When the source header is gone, the three values stay null and the copy still goes ahead
    // with whatever lines exist.
    if (!header.isEmpty()) {
        copy.purchaseOrderNo = header.fieldByName("PurchaseOrderNo").value();
        copy.vendorId = header.fieldByName("VendorID").value();
        copy.warehouseId = header.fieldByName("WarehouseID").value();
    }

    engine::Transaction transaction(db, {"IReceipt", "IRecDet"});
    engine::Query lines(db), insert(db);
    lines.sql = {
        "SELECT Seq, ItemID, QtyReceived, UnitCost FROM IRecDet WHERE ReceiptID = :ReceiptID ORDER BY Seq"};
    lines.setParam("ReceiptID", sourceId);
    lines.open();
    insert.sql = {"INSERT INTO IRecDet (ReceiptID, Seq, ItemID, QtyReceived, UnitCost)",
                  "VALUES (:ReceiptID, :Seq, :ItemID, :QtyReceived, :UnitCost)"};
    // The inserted rows carry the new id, so they do not match this query's sourceId although they
    // go into the same table.
    for (lines.first(); !lines.eof(); lines.next()) {
        const qint64 seq = lines.fieldByName("Seq").asInteger();
        insert.setParam("ReceiptID", copy.number.id);
        insert.setParam("Seq", seq);
        insert.setParam("ItemID", lines.fieldByName("ItemID").value());
        insert.setParam("QtyReceived", lines.fieldByName("QtyReceived").value());
        insert.setParam("UnitCost", lines.fieldByName("UnitCost").value());
        insert.execSql();
        // Rows arrive in Seq order, so the last one decides: Seq 1, 2, 5 keeps its gap and gives
        // 6, while a source without lines leaves 1.
        copy.nextSeq = int(seq) + 1;
    }
    transaction.commit(true);
    return copy;
}

}  // namespace vorlix::inventory
