// Creates the company's 56 tables, empty, in the database the caller has
// pointed at a new company folder or server database. The new company dialog
// calls it once per company; the layouts come from tables/CompanyTableDefs.h.
#pragma once

#include "engine/Database.h"
#include "engine/TableDef.h"

#include <functional>
#include <vector>

namespace vorlix::shell {

class CompanyTables {
  public:
    // `db` must be open on the target company and outlive this object.
    explicit CompanyTables(engine::Database& db);

    // Creates every table in the documented order. On an engine error (a table
    // already present, a folder that cannot be written, a server refusal) it
    // stops at that table and rethrows the EngineError: the tables created
    // before it remain, the later ones are not created.
    void CreateCompanyTables();

    // One table each; throws the engine's EngineError when creation is refused.
    void CreateTableAPCheq();
    void CreateTableAPChqCtl();
    void CreateTableAPInv();
    void CreateTableAPInvChq();
    void CreateTableAPInvCtl();
    void CreateTableAPInvDet();
    void CreateTableARInv();
    void CreateTableARInvCtl();
    void CreateTableARInvDet();
    void CreateTableARInvPmt();
    void CreateTableARPmt();
    void CreateTableARPmtCtl();
    void CreateTableBank();
    void CreateTableCBalance();
    void CreateTableCContact();
    void CreateTableCompany();
    void CreateTableCurrency();
    void CreateTableCustCtl();
    void CreateTableCustomer();
    void CreateTableCusType();
    void CreateTableFStmt();
    void CreateTableFStmtCtl();
    void CreateTableFStmtLAc();
    void CreateTableFStmtLin();
    void CreateTableFStmtLTo();
    void CreateTableGLAccnt();
    void CreateTableGLAcSub1();
    void CreateTableGLAcSub2();
    void CreateTableGLAcSub3();
    void CreateTableGLActual();
    void CreateTableGLBudget();
    void CreateTableGLHist();
    void CreateTableIAdjDet();
    void CreateTableIAdjust();
    void CreateTableIBalance();
    void CreateTableIHist();
    void CreateTableIRecDet();
    void CreateTableIReceipt();
    void CreateTableItem();
    void CreateTableItemCtl();
    void CreateTableItemType();
    void CreateTableItemSubtype();
    void CreateTableJV();
    void CreateTableJVCtl();
    void CreateTableJVDet();
    void CreateTableLogo();
    void CreateTableSalesman();
    void CreateTableTax();
    void CreateTableUsers();
    void CreateTableVBalance();
    void CreateTableVContact();
    void CreateTableVendCtl();
    void CreateTableVendor();
    void CreateTableVendGLAC();
    void CreateTableVendType();
    void CreateTableWarehse();

    // Every table's definition, in creation order.
    static std::vector<engine::TableDef> definitions();

  private:
    using Sink = std::function<void(const engine::TableDef&)>;
    explicit CompanyTables(Sink sink);
    Sink create_;
};

}  // namespace vorlix::shell
