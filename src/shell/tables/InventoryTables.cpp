// Inventory and banks: items with their types and subtypes, warehouses,
// quantities on hand, movements, receipts and adjustments with their lines,
// the numbering row, and the bank and card accounts.
#include "CompanyTableDefs.h"
#include "TableBuilding.h"

namespace vorlix::shell::tables {

// An item carries three account keys, under the prefixes Sales, COGS and Inventory, and only the
// Sales one is Required. The prefix goes before the key's usual column names, so COGS stands for
// COGSGLAccountID and COGSSubAccount1ID to COGSSubAccount3ID.
TableDef ItemTable() {
    TableDef t = emptyTable("Item");
    t.add("ItemID", Integer).str("ItemNo", 35, Required).str("ItemDescription", 40, Required);
    addAccountKey(t, "Sales", Required);
    addAccountKey(t, "COGS");
    addAccountKey(t, "Inventory");
    t.str("TaxCodes", 3)
        .add("UnitPrice", Currency)
        .add("WgtAvgCost", Currency)
        .add("StandardCost", Currency)
        .add("Suspended", Boolean)
        .add("Notes", Memo)
        .add("ItemTypeID", Integer)
        .add("ItemSubtypeID", Integer);
    t.primary({"ItemID"}).idx("ItemDescription1", {"ItemDescription"}, false, CaseInsensitive);
    // The type, the subtype and all twelve account columns are listed. The names must match the
    // prefixes given to addAccountKey above, so renaming a prefix means changing its four names
    // here too.
    addFieldIndexes(t, {"ItemTypeID", "ItemSubtypeID", "InventoryGLAccountID", "InventorySubAccount1ID",
                        "InventorySubAccount2ID", "InventorySubAccount3ID", "COGSGLAccountID",
                        "COGSSubAccount1ID", "COGSSubAccount2ID", "COGSSubAccount3ID", "SalesGLAccountID",
                        "SalesSubAccount1ID", "SalesSubAccount2ID", "SalesSubAccount3ID"});
    // Numbers must differ even when case is ignored, so "ab1" and "AB1" cannot both exist. The
    // description index above also ignores case but allows duplicates.
    t.idx("ItemNo", {"ItemNo"}, Unique, CaseInsensitive);
    return t;
}

TableDef ItemTypeTable() {
    TableDef t = namedTable("ItemType", "ItemTypeID", "TypeName", 40);
    // These columns are added to the id and name that namedTable is given, so every subtype and
    // item pointing at a type shares one costing method.
    t.add("Inventory", Boolean).add("CostingMethod", Smallint).add("NonSales", Boolean);
    return t;
}

TableDef ItemSubtypeTable() {
    TableDef t = namedTable("ItemSubtype", "ItemSubtypeID", "SubtypeName", 40);
    // Many subtypes may belong to one type, so this index is not Unique.
    t.add("ItemTypeID", Integer).idx("ItemTypeID", {"ItemTypeID"});
    return t;
}

TableDef ItemCtlTable() {
    // Receipts have a counter for the id and another for the visible number. Adjustments have the
    // id alone, as IAdjust has no number column.
    return counterTable("ItemCtl",
                        {"NextItemNo", "NextItemID", "NextInvAdjustmentID", "NextInvReceiptID", "NextInvReceiptNo"});
}

TableDef WarehseTable() {
    return namedTable("Warehse", "WarehouseID", "WarehouseName", 20);
}

TableDef IBalanceTable() {
    TableDef t = emptyTable("IBalance");
    t.add("ItemID", Integer).add("WarehouseID", Integer).add("QtyOnHand", Float);
    // The pair is the key, so an item has at most one quantity per warehouse: item 7 in warehouses
    // 1 and 2 gives the rows (7, 1) and (7, 2), and a second (7, 1) is refused.
    t.primary({"ItemID", "WarehouseID"});
    addFieldIndexes(t, {"ItemID", "WarehouseID"});
    return t;
}

TableDef IHistTable() {
    TableDef t = emptyTable("IHist");
    // The engine numbers the movements itself, which is why ItemCtl has no counter for them.
    t.add("IHistID", AutoInc)
        .add("ItemID", Integer)
        .add("WarehouseID", Integer)
        .add("GLYear", Smallint)
        .add("GLPeriod", Smallint)
        .add("TransType", Smallint)
        .add("TransDate", Date)
        .add("Quantity", Float)
        .add("UnitCost", Currency)
        .str("TransDescription", 50)
        .add("ReceiptID", Integer)
        .add("AdjustmentID", Integer)
        .add("ARInvoiceID", Integer);
    // Year, period and date follow the item, so one item's movements can be read in ledger order;
    // the second index does the same within one warehouse. PeriodDateDESC ends in IHistID to give
    // movements of the same date a fixed order, newest first. The number passed to allDescending
    // equals the number of columns in the index.
    t.primary({"IHistID"})
        .idx("ItemIDPeriodDate", {"ItemID", "GLYear", "GLPeriod", "TransDate"})
        .idx("ItemIDWhseIDPeriodDate", {"ItemID", "WarehouseID", "GLYear", "GLPeriod", "TransDate"})
        .idx("PeriodDateDESC", {"GLYear", "GLPeriod", "TransDate", "IHistID"}, false, false,
             allDescending(4));
    addFieldIndexes(t, {"GLPeriod", "GLYear", "ItemID", "WarehouseID", "TransType"});
    return t;
}

TableDef IReceiptTable() {
    TableDef t = emptyTable("IReceipt");
    t.add("ReceiptID", Integer)
        .str("ReceiptNo", 10)
        .add("GLYear", Smallint)
        .add("GLPeriod", Smallint)
        .add("ReceiptDate", Date)
        .str("PurchaseOrderNo", 10)
        .add("VendorID", Integer)
        .add("WarehouseID", Integer)
        .add("Posted", Boolean);
    t.primary({"ReceiptID"});
    addFieldIndexes(t, {"PurchaseOrderNo", "ReceiptNo", "VendorID", "WarehouseID", "Posted"});
    // Newest date first, then the highest number. ReceiptNo is text, so within one date "9" comes
    // before "10" in this descending order.
    t.idx("ReceiptDateReceiptNoDESC", {"ReceiptDate", "ReceiptNo"}, false, false, allDescending(2));
    return t;
}

TableDef IRecDetTable() {
    TableDef t = emptyTable("IRecDet");
    t.add("ReceiptID", Integer)
        .add("Seq", Integer)
        .add("ItemID", Integer)
        .add("QtyReceived", Float)
        .add("UnitCost", Currency);
    // Seq tells the lines of one receipt apart and may start again in the next receipt. ItemID is
    // indexed without Unique, so an item may appear on several lines.
    t.primary({"ReceiptID", "Seq"}).idx("ItemID", {"ItemID"});
    return t;
}

TableDef IAdjustTable() {
    TableDef t = emptyTable("IAdjust");
    // An adjustment can name two warehouses, WarehouseID and FromWarehouseID; the first alone is
    // indexed below.
    t.add("AdjustmentID", Integer)
        .add("GLYear", Smallint)
        .add("GLPeriod", Smallint)
        .add("AdjDate", Date)
        .str("AdjDescription", 50)
        .add("WarehouseID", Integer)
        .add("Posted", Boolean)
        .add("FromWarehouseID", Integer);
    // With no document number to sort on, AdjustmentID settles the order of adjustments that share
    // a date.
    t.primary({"AdjustmentID"})
        .idx("PeriodDateDESC", {"GLYear", "GLPeriod", "AdjDate", "AdjustmentID"}, false, false,
             allDescending(4));
    addFieldIndexes(t, {"WarehouseID", "Posted"});
    return t;
}

TableDef IAdjDetTable() {
    TableDef t = emptyTable("IAdjDet");
    t.add("AdjustmentID", Integer).add("Seq", Integer).add("ItemID", Integer).add("Quantity", Float);
    // Same key layout as the receipt lines: the document first, then the line within it, so a
    // document's lines lie together in order.
    t.primary({"AdjustmentID", "Seq"}).idx("ItemID", {"ItemID"});
    return t;
}

TableDef BankTable() {
    TableDef t = namedTable("Bank", "BankID", "BankName", 40);
    // The bank refers to its ledger account by GLAccountID alone, without the three sub-account
    // columns that a full account key has.
    t.add("BankGLAccountID", Integer).add("CurrencyID", Integer);
    addFieldIndexes(t, {"CurrencyID", "BankGLAccountID"});
    return t;
}

}  // namespace vorlix::shell::tables
