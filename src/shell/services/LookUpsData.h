// The lookup data module: read-only tables of the open company's master data,
// each with a data source, for drop-down lists, lookup fields and printed names.
// It opens nothing itself: a user opens a table when it is not open and refreshes
// it after changing its masters; CloseCompany closes them all.
#pragma once

#include "engine/Database.h"
#include "engine/Table.h"
#include "ui/controls/DataSource.h"

#include <QObject>
#include <functional>

namespace vorlix::shell {

class TdmLookUps : public QObject {
    Q_OBJECT
public:
    // `db` is the shell's database; it outlives this module.
    explicit TdmLookUps(engine::Database& db, QObject* parent = nullptr);
    ~TdmLookUps() override;

    engine::Table tblTax, tblSalesman, tblCusType, tblCurrency, tblItem, tblCustomer, tblGLAccnt, tblVendor,
        tblBank, tblItemType, tblWarehse, tblLogo, tblGLAcSub1, tblGLAcSub2, tblGLAcSub3, tblVendType,
        tblItemSubtype;
    ui::DataSource *dsTax, *dsSalesman, *dsCusType, *dsCurrency, *dsItem, *dsCustomer, *dsGLAccnt, *dsVendor,
        *dsBank, *dsItemType, *dsWarehse, *dsLogo, *dsGLAcSub1, *dsGLAcSub2, *dsGLAcSub3, *dsVendType,
        *dsItemSubtype;

    // Opens `table` when it is closed; returns it.
    static engine::Table& ensureOpen(engine::Table& table);
    // Closes every table (at a company change).
    void closeTables();

    void tblSalesmanCalcFields(engine::Dataset& dataset);
    void tblCustomerCalcFields(engine::Dataset& dataset);
    void tblVendorCalcFields(engine::Dataset& dataset);

private:
    void setUp(engine::Table& table, const QString& name, const QString& index, ui::DataSource*& source,
               const QString& sourceName);
    QList<engine::Table*> tables();
};

// The program's module (Globals.h dmLookUps); throws std::logic_error before it is created.
TdmLookUps& lookUps();

// Re-reads `table` of the program's module when it is open, so that it shows
// a master's change at once (a master's refreshLookup).
std::function<void()> refreshingLookUp(engine::Table TdmLookUps::*table);

}  // namespace vorlix::shell
