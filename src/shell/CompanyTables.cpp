// The creation routine and one creator per table. Every creator hands its
// definition to a sink: the database when creating, a list for definitions().
#include "shell/CompanyTables.h"

#include "shell/tables/CompanyTableDefs.h"

namespace vorlix::shell {

// Wraps the database in a sink that passes each definition straight to createTable(), so the table
// is made during the creator's own call and an engine error leaves through that call. The lambda
// holds a reference to `db`, not a copy.
CompanyTables::CompanyTables(engine::Database& db)
    : create_([&db](const engine::TableDef& def) { db.createTable(def); }) {}

// Lets definitions() put a list in the database's place. The sink must not be empty: the creators
// call it unchecked, and calling an empty std::function throws std::bad_function_call.
CompanyTables::CompanyTables(Sink sink) : create_(std::move(sink)) {}

// Runs the creators one by one with no catch and no undo, so an exception from the sink ends the
// run at that table. A new table needs a call here besides its own creator; without the call it
// would be missing both from new companies and from definitions(). Running it twice on one
// database fails at the first table, which is already present by then.
void CompanyTables::CreateCompanyTables() {
    CreateTableAPCheq();
    CreateTableAPChqCtl();
    CreateTableAPInv();
    CreateTableAPInvChq();
    CreateTableAPInvCtl();
    CreateTableAPInvDet();
    CreateTableARInv();
    CreateTableARInvCtl();
    CreateTableARInvDet();
    CreateTableARInvPmt();
    CreateTableARPmt();
    CreateTableARPmtCtl();
    CreateTableBank();
    CreateTableCBalance();
    CreateTableCContact();
    CreateTableCompany();
    CreateTableCurrency();
    // The order is not strictly alphabetical here: the type table follows the customer table.
    // Moving a call also moves its entry in definitions().
    CreateTableCustCtl();
    CreateTableCustomer();
    CreateTableCusType();
    CreateTableFStmt();
    CreateTableFStmtCtl();
    CreateTableFStmtLAc();
    CreateTableFStmtLin();
    CreateTableFStmtLTo();
    CreateTableGLAccnt();
    CreateTableGLAcSub1();
    CreateTableGLAcSub2();
    CreateTableGLAcSub3();
    CreateTableGLActual();
    CreateTableGLBudget();
    CreateTableGLHist();
    CreateTableIAdjDet();
    CreateTableIAdjust();
    CreateTableIBalance();
    CreateTableIHist();
    CreateTableIRecDet();
    CreateTableIReceipt();
    CreateTableItem();
    CreateTableItemCtl();
    CreateTableItemType();
    // Comes after the item type table although its name would sort before it, so sorting these
    // calls would change the creation order.
    CreateTableItemSubtype();
    CreateTableJV();
    CreateTableJVCtl();
    CreateTableJVDet();
    CreateTableLogo();
    CreateTableSalesman();
    CreateTableTax();
    CreateTableUsers();
    CreateTableVBalance();
    CreateTableVContact();
    CreateTableVendCtl();
    CreateTableVendor();
    CreateTableVendGLAC();
    CreateTableVendType();
    CreateTableWarehse();
}

// The definitions are collected by running the creation routine against a sink,
// so that their order cannot drift from the order tables are created in.
std::vector<engine::TableDef> CompanyTables::definitions() {
    // Filled through the reference the lambda captures, which is sound because the collector is a
    // local that ends with this function. push_back() stores a copy, so the list does not depend
    // on how long the definition passed to the sink lives.
    std::vector<engine::TableDef> all;
    CompanyTables collector([&all](const engine::TableDef& def) { all.push_back(def); });
    // Touches no database, since the collector was built from a sink alone. The 56 calls give 56
    // entries, the first from CreateTableAPCheq() and the last from CreateTableWarehse().
    collector.CreateCompanyTables();
    return all;
}

// This creator and those below have one shape: fetch the layout from its function in tables and
// pass it to create_. Whether a table is then made or merely listed depends on the constructor
// used. The class keeps no record of what has run, so a creator may be called alone, and a
// repeated call reaches the sink again.
void CompanyTables::CreateTableAPCheq() {
    create_(tables::APCheqTable());
}
void CompanyTables::CreateTableAPChqCtl() {
    create_(tables::APChqCtlTable());
}
void CompanyTables::CreateTableAPInv() {
    create_(tables::APInvTable());
}
void CompanyTables::CreateTableAPInvChq() {
    create_(tables::APInvChqTable());
}
void CompanyTables::CreateTableAPInvCtl() {
    create_(tables::APInvCtlTable());
}
void CompanyTables::CreateTableAPInvDet() {
    create_(tables::APInvDetTable());
}
void CompanyTables::CreateTableARInv() {
    create_(tables::ARInvTable());
}
void CompanyTables::CreateTableARInvCtl() {
    create_(tables::ARInvCtlTable());
}
void CompanyTables::CreateTableARInvDet() {
    create_(tables::ARInvDetTable());
}
void CompanyTables::CreateTableARInvPmt() {
    create_(tables::ARInvPmtTable());
}
void CompanyTables::CreateTableARPmt() {
    create_(tables::ARPmtTable());
}
void CompanyTables::CreateTableARPmtCtl() {
    create_(tables::ARPmtCtlTable());
}
void CompanyTables::CreateTableBank() {
    create_(tables::BankTable());
}
void CompanyTables::CreateTableCBalance() {
    create_(tables::CBalanceTable());
}
void CompanyTables::CreateTableCContact() {
    create_(tables::CContactTable());
}
void CompanyTables::CreateTableCompany() {
    create_(tables::CompanyTable());
}
void CompanyTables::CreateTableCurrency() {
    create_(tables::CurrencyTable());
}
void CompanyTables::CreateTableCustCtl() {
    create_(tables::CustCtlTable());
}
void CompanyTables::CreateTableCustomer() {
    create_(tables::CustomerTable());
}
void CompanyTables::CreateTableCusType() {
    create_(tables::CusTypeTable());
}
void CompanyTables::CreateTableFStmt() {
    create_(tables::FStmtTable());
}
void CompanyTables::CreateTableFStmtCtl() {
    create_(tables::FStmtCtlTable());
}
void CompanyTables::CreateTableFStmtLAc() {
    create_(tables::FStmtLAcTable());
}
void CompanyTables::CreateTableFStmtLin() {
    create_(tables::FStmtLinTable());
}
void CompanyTables::CreateTableFStmtLTo() {
    create_(tables::FStmtLToTable());
}
void CompanyTables::CreateTableGLAccnt() {
    create_(tables::GLAccntTable());
}
// The three numbered tables each have their own layout function, so a change to one layout does
// not reach the other two by itself.
void CompanyTables::CreateTableGLAcSub1() {
    create_(tables::GLAcSub1Table());
}
void CompanyTables::CreateTableGLAcSub2() {
    create_(tables::GLAcSub2Table());
}
void CompanyTables::CreateTableGLAcSub3() {
    create_(tables::GLAcSub3Table());
}
void CompanyTables::CreateTableGLActual() {
    create_(tables::GLActualTable());
}
void CompanyTables::CreateTableGLBudget() {
    create_(tables::GLBudgetTable());
}
void CompanyTables::CreateTableGLHist() {
    create_(tables::GLHistTable());
}
void CompanyTables::CreateTableIAdjDet() {
    create_(tables::IAdjDetTable());
}
void CompanyTables::CreateTableIAdjust() {
    create_(tables::IAdjustTable());
}
void CompanyTables::CreateTableIBalance() {
    create_(tables::IBalanceTable());
}
void CompanyTables::CreateTableIHist() {
    create_(tables::IHistTable());
}
void CompanyTables::CreateTableIRecDet() {
    create_(tables::IRecDetTable());
}
void CompanyTables::CreateTableIReceipt() {
    create_(tables::IReceiptTable());
}
void CompanyTables::CreateTableItem() {
    create_(tables::ItemTable());
}
void CompanyTables::CreateTableItemCtl() {
    create_(tables::ItemCtlTable());
}
void CompanyTables::CreateTableItemType() {
    create_(tables::ItemTypeTable());
}
void CompanyTables::CreateTableItemSubtype() {
    create_(tables::ItemSubtypeTable());
}
void CompanyTables::CreateTableJV() {
    create_(tables::JVTable());
}
void CompanyTables::CreateTableJVCtl() {
    create_(tables::JVCtlTable());
}
void CompanyTables::CreateTableJVDet() {
    create_(tables::JVDetTable());
}
void CompanyTables::CreateTableLogo() {
    create_(tables::LogoTable());
}
void CompanyTables::CreateTableSalesman() {
    create_(tables::SalesmanTable());
}
void CompanyTables::CreateTableTax() {
    create_(tables::TaxTable());
}
void CompanyTables::CreateTableUsers() {
    create_(tables::UsersTable());
}
void CompanyTables::CreateTableVBalance() {
    create_(tables::VBalanceTable());
}
void CompanyTables::CreateTableVContact() {
    create_(tables::VContactTable());
}
void CompanyTables::CreateTableVendCtl() {
    create_(tables::VendCtlTable());
}
void CompanyTables::CreateTableVendor() {
    create_(tables::VendorTable());
}
void CompanyTables::CreateTableVendGLAC() {
    create_(tables::VendGLACTable());
}
void CompanyTables::CreateTableVendType() {
    create_(tables::VendTypeTable());
}
// Last in the creation routine: once this call returns without an exception, the sink has received
// every table.
void CompanyTables::CreateTableWarehse() {
    create_(tables::WarehseTable());
}

}  // namespace vorlix::shell
