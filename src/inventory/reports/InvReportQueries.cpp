/*
 * Holds the SQL text of the inventory reports as lists of lines, indexed by report number, and
 * hands out a copy on request. Each query reads the stock balances in IBalance and joins in item,
 * warehouse, type, subtype or account names as the report needs them. The position of the blank
 * line is a contract with the catalog's filterLine: adding or removing a line above it means
 * changing that number too. The joins are outer joins, so a balance row stays in the result even
 * when its item or name record is missing.
 */
#include "inventory/reports/InvReportQueries.h"

#include <cassert>

namespace vorlix::inventory {

namespace {

// clang-format off
const QStringList kPerpetualByItem = {
    "SELECT B.ItemID, Sum(B.QtyOnHand) ItemQtyOnHand, I.ItemNo, I.ItemDescription",
    "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID ",
    "",
    "GROUP BY B.ItemID, I.ItemNo, I.ItemDescription",
    "ORDER BY I.ItemNo"};
// Serves the detail report 10 and the summary report 14, so a change here affects both. Sorting by
// type name before item number keeps the items of a type together. A column added to the SELECT
// line must be added to GROUP BY as well, because the quantity is a sum.
const QStringList kPerpetualByTypeItem = {
    "SELECT B.ItemID, Sum(B.QtyOnHand) ItemQtyOnHand, I.ItemNo, I.ItemDescription, I.ItemTypeID, T.TypeName",
    "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID LEFT OUTER JOIN ItemType T ON I.ItemTypeID = T.ItemTypeID ",
    "",
    "GROUP BY B.ItemID, I.ItemNo, I.ItemDescription, I.ItemTypeID, T.TypeName",
    "ORDER BY T.TypeName, I.ItemNo"};
// Serves reports 12 and 15. The joins take a line each here, which puts the blank line at index 5
// instead of 2, as the catalog says for these two reports. ItemSubtypeID follows SubtypeName in
// the sort, so two subtypes of the same name under one type do not get their items mixed.
const QStringList kPerpetualByTypeSubItem = {
    "SELECT B.ItemID, Sum(B.QtyOnHand) ItemQtyOnHand, I.ItemNo, I.ItemDescription, I.ItemTypeID, I.ItemSubtypeID, T.TypeName, S.SubtypeName",
    "FROM IBalance B ",
    "LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID ",
    "LEFT OUTER JOIN ItemType T ON I.ItemTypeID = T.ItemTypeID",
    "LEFT OUTER JOIN ItemSubtype S ON I.ItemSubtypeID = S.ItemSubtypeID",
    "",
    "GROUP BY B.ItemID, I.ItemNo, I.ItemDescription, I.ItemTypeID, T.TypeName, I.ItemSubtypeID, S.SubtypeName",
    "ORDER BY T.TypeName, S.SubtypeName, I.ItemSubtypeID, I.ItemNo, B.ItemID"};

// The named lists must stay above this array: objects in one source file are initialized in order
// of definition, and the array copies them while it is being built. Queries that show a warehouse
// (1, 4, 9 and 11) return the QtyOnHand of single balance rows and have no GROUP BY, while the
// others add up the quantity per item. Query 7 spreads its SELECT over four lines, so its blank
// line is at index 8. Queries 4 and 11 have a blank line too, but their filterLine is -1, so it
// stays blank.
const QStringList kQueries[16] = {
    {"SELECT B.ItemID, Sum(B.QtyOnHand) ItemQtyOnHand, I.ItemNo, I.ItemDescription, I.ItemTypeID, I.StandardCost, I.WgtAvgCost",
     "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID ",
     "",
     "GROUP BY B.ItemID, I.ItemNo, I.ItemDescription, I.ItemTypeID, I.StandardCost, I.WgtAvgCost",
     "ORDER BY I.ItemNo"},
    {"SELECT B.ItemID, B.WarehouseID, B.QtyOnHand, I.ItemNo, I.ItemDescription, I.ItemTypeID, I.StandardCost, I.WgtAvgCost, W.WarehouseName",
     "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID LEFT OUTER JOIN Warehse W ON B.WarehouseID = W.WarehouseID",
     "",
     "ORDER BY I.ItemNo, W.WarehouseName"},
    {"SELECT B.ItemID, Sum(B.QtyOnHand) ItemQtyOnHand, I.ItemTypeID, I.StandardCost, I.WgtAvgCost, T.TypeName",
     "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID LEFT OUTER JOIN ItemType T ON I.ItemTypeID = T.ItemTypeID",
     "",
     "GROUP BY B.ItemID, I.ItemTypeID, I.StandardCost, I.WgtAvgCost, T.TypeName",
     "ORDER BY T.TypeName"},
    {"SELECT B.ItemID, Sum(B.QtyOnHand) ItemQtyOnHand, I.ItemNo, I.ItemDescription, I.ItemTypeID, I.StandardCost, I.WgtAvgCost, T.TypeName",
     "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID LEFT OUTER JOIN ItemType T ON I.ItemTypeID = T.ItemTypeID",
     "",
     "GROUP BY B.ItemID, I.ItemNo, I.ItemDescription, I.ItemTypeID, I.StandardCost, I.WgtAvgCost, T.TypeName",
     "ORDER BY T.TypeName, I.ItemNo"},
    {"SELECT B.ItemID, B.WarehouseID, B.QtyOnHand, I.ItemNo, I.ItemDescription, I.ItemTypeID, I.StandardCost, I.WgtAvgCost, W.WarehouseName, T.TypeName",
     "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID LEFT OUTER JOIN Warehse W ON B.WarehouseID = W.WarehouseID LEFT OUTER JOIN ItemType T ON I.ItemTypeID = T.ItemTypeID",
     "",
     "ORDER BY T.TypeName, I.ItemNo, W.WarehouseName"},
    {"SELECT B.ItemID, Sum(B.QtyOnHand) ItemQtyOnHand, I.ItemTypeID, I.ItemSubtypeID, I.StandardCost, I.WgtAvgCost, T.TypeName, S.SubtypeName",
     "FROM IBalance B",
     "LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID",
     "LEFT OUTER JOIN ItemType T ON I.ItemTypeID = T.ItemTypeID",
     "LEFT OUTER JOIN ItemSubtype S ON I.ItemSubtypeID = S.ItemSubtypeID",
     "",
     "GROUP BY B.ItemID, I.ItemTypeID, I.StandardCost, I.WgtAvgCost, T.TypeName, I.ItemSubtypeID, S.SubtypeName",
     "ORDER BY T.TypeName, S.SubtypeName"},
    {"SELECT B.ItemID, Sum(B.QtyOnHand) ItemQtyOnHand, I.ItemNo, I.ItemDescription, I.ItemTypeID, I.ItemSubtypeID, I.StandardCost, I.WgtAvgCost, T.TypeName, S.SubtypeName",
     "FROM IBalance B ",
     "LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID ",
     "LEFT OUTER JOIN ItemType T ON I.ItemTypeID = T.ItemTypeID ",
     "LEFT OUTER JOIN ItemSubtype S ON I.ItemSubtypeID = S.ItemSubtypeID",
     "",
     "GROUP BY B.ItemID, I.ItemNo, I.ItemDescription, I.ItemTypeID, I.StandardCost, I.WgtAvgCost, T.TypeName, I.ItemSubtypeID, S.SubtypeName",
     "ORDER BY T.TypeName, S.SubtypeName, I.ItemNo"},
    {"SELECT B.ItemID, Sum(B.QtyOnHand) ItemQtyOnHand,",
     "I.ItemNo, I.ItemDescription, I.InventoryGLAccountID, I.StandardCost, I.WgtAvgCost,",
     "T.CostingMethod,",
     "G.GLAccount, G.AccountName",
     "FROM IBalance B",
     "LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID",
     "LEFT OUTER JOIN ItemType T ON I.ItemTypeID = T.ItemTypeID",
     "LEFT OUTER JOIN GLAccnt G ON I.InventoryGLAccountID = G.GLAccountID",
     "",
     "GROUP BY B.ItemID, I.ItemNo, I.ItemDescription, I.InventoryGLAccountID, I.StandardCost, I.WgtAvgCost, T.CostingMethod, G.GLAccount, G.AccountName",
     "ORDER BY G.GLAccount, G.AccountName, I.ItemNo"},
    kPerpetualByItem,
    {"SELECT B.ItemID, B.WarehouseID, B.QtyOnHand, I.ItemNo, I.ItemDescription, W.WarehouseName",
     "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID LEFT OUTER JOIN Warehse W ON B.WarehouseID = W.WarehouseID",
     "",
     "ORDER BY I.ItemNo, W.WarehouseName"},
    kPerpetualByTypeItem,
    {"SELECT B.ItemID, B.WarehouseID, B.QtyOnHand, I.ItemNo, I.ItemDescription, W.WarehouseName, I.ItemTypeID, T.TypeName",
     "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID LEFT OUTER JOIN Warehse W ON B.WarehouseID = W.WarehouseID LEFT OUTER JOIN ItemType T ON I.ItemTypeID = T.ItemTypeID",
     "",
     "ORDER BY T.TypeName, I.ItemNo, W.WarehouseName"},
    kPerpetualByTypeSubItem,
    kPerpetualByItem,
    kPerpetualByTypeItem,
    kPerpetualByTypeSubItem,
};
// clang-format on

}  // namespace

// Returns by value. QStringList shares its data until it is written to, so a caller can put its
// filter into the copy without changing the table for the next report.
QStringList invReportQuery(int number) {
    assert(number >= 0 && number < 16);
    return kQueries[number];
}

}  // namespace vorlix::inventory
