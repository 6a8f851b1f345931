// The company's data model: one function per table returning its definition,
// fields in their documented order with type, size and required flag, then the
// primary index and the named indexes that windows and reports select by name.
// CompanyTables (../CompanyTables.h) creates them; nothing else defines a table.
#pragma once

#include "engine/TableDef.h"

namespace vorlix::shell::tables {

// Company settings, users, logo and currencies (SettingsTables.cpp).
engine::TableDef CompanyTable();
engine::TableDef UsersTable();
engine::TableDef LogoTable();
engine::TableDef CurrencyTable();

// General ledger (LedgerTables.cpp).
engine::TableDef GLAccntTable();
engine::TableDef GLAcSub1Table();
engine::TableDef GLAcSub2Table();
engine::TableDef GLAcSub3Table();
engine::TableDef JVTable();
engine::TableDef JVDetTable();
engine::TableDef JVCtlTable();
engine::TableDef GLHistTable();
engine::TableDef GLActualTable();
engine::TableDef GLBudgetTable();

// Financial statement layouts (StatementTables.cpp).
engine::TableDef FStmtTable();
engine::TableDef FStmtCtlTable();
engine::TableDef FStmtLinTable();
engine::TableDef FStmtLAcTable();
engine::TableDef FStmtLToTable();

// Accounts receivable (ReceivablesTables.cpp).
engine::TableDef CustomerTable();
engine::TableDef CContactTable();
engine::TableDef CusTypeTable();
engine::TableDef SalesmanTable();
engine::TableDef TaxTable();
engine::TableDef CBalanceTable();
engine::TableDef CustCtlTable();
engine::TableDef ARInvTable();
engine::TableDef ARInvDetTable();
engine::TableDef ARInvCtlTable();
engine::TableDef ARInvPmtTable();
engine::TableDef ARPmtTable();
engine::TableDef ARPmtCtlTable();

// Accounts payable (PayablesTables.cpp).
engine::TableDef VendorTable();
engine::TableDef VContactTable();
engine::TableDef VendTypeTable();
engine::TableDef VendGLACTable();
engine::TableDef VBalanceTable();
engine::TableDef VendCtlTable();
engine::TableDef APInvTable();
engine::TableDef APInvDetTable();
engine::TableDef APInvCtlTable();
engine::TableDef APCheqTable();
engine::TableDef APInvChqTable();
engine::TableDef APChqCtlTable();

// Inventory and banks (InventoryTables.cpp).
engine::TableDef ItemTable();
engine::TableDef ItemTypeTable();
engine::TableDef ItemSubtypeTable();
engine::TableDef ItemCtlTable();
engine::TableDef WarehseTable();
engine::TableDef IBalanceTable();
engine::TableDef IHistTable();
engine::TableDef IReceiptTable();
engine::TableDef IRecDetTable();
engine::TableDef IAdjustTable();
engine::TableDef IAdjDetTable();
engine::TableDef BankTable();

}  // namespace vorlix::shell::tables
