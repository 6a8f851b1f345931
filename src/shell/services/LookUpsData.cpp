/*
 * Builds the set of lookup tables, each tied to its file, index and data source, and fills the
 * calculated fields of the salesman, customer and vendor tables. The constructor only configures;
 * ensureOpen opens a table on demand and closeTables closes them together. When a dataset
 * calculates a row, its onCalcFields handler passes the stored fields through the functions of
 * LookUpTexts and sets the results. lookUps and refreshingLookUp reach the program's one module
 * through the global dmLookUps, which may be null.
 */
#include "shell/services/LookUpsData.h"

#include "shell/Globals.h"
#include "shell/services/LookUpTexts.h"

namespace vorlix::shell {

namespace {

QString text(const engine::Dataset& dataset, const char* field) { return dataset.fieldByName(field).asString(); }

// The prefix selects one of several addresses in the same row: with "ShipTo", the city is read
// from the field ShipToCity.
AddressParts addressOf(const engine::Dataset& dataset, const QString& prefix) {
    const auto part = [&](const char* field) { return dataset.fieldByName(prefix + field).asString(); };
    return {part("AddressLine1"), part("AddressLine2"), part("City"),
            part("StateProv"),    part("ZipCode"),      part("Country")};
}

engine::FieldDef calculated(const char* name, int size) { return {name, engine::FieldType::String, size, false}; }

}  // namespace

TdmLookUps::TdmLookUps(engine::Database& db, QObject* parent)
    : QObject(parent),
      tblTax(db), tblSalesman(db), tblCusType(db), tblCurrency(db), tblItem(db), tblCustomer(db), tblGLAccnt(db),
      tblVendor(db), tblBank(db), tblItemType(db), tblWarehse(db), tblLogo(db), tblGLAcSub1(db), tblGLAcSub2(db),
      tblGLAcSub3(db), tblVendType(db), tblItemSubtype(db) {
    setObjectName("dmLookUps");
    setUp(tblTax, "Tax.DAT", "TaxName1", dsTax, "dsTax");
    setUp(tblSalesman, "Salesman.DAT", "FullName", dsSalesman, "dsSalesman");
    setUp(tblCusType, "CusType.DAT", "TypeName1", dsCusType, "dsCusType");
    setUp(tblCurrency, "Currency.DAT", "CurrencyName1", dsCurrency, "dsCurrency");
    setUp(tblItem, "Item.DAT", "", dsItem, "dsItem");
    setUp(tblCustomer, "Customer.DAT", "", dsCustomer, "dsCustomer");
    setUp(tblGLAccnt, "GLAccnt.DAT", "", dsGLAccnt, "dsGLAccnt");
    setUp(tblVendor, "Vendor.DAT", "", dsVendor, "dsVendor");
    setUp(tblBank, "Bank.DAT", "BankName1", dsBank, "dsBank");
    setUp(tblItemType, "ItemType.DAT", "TypeName1", dsItemType, "dsItemType");
    setUp(tblWarehse, "Warehse.DAT", "WarehouseName1", dsWarehse, "dsWarehse");
    setUp(tblLogo, "Logo.DAT", "", dsLogo, "dsLogo");
    setUp(tblGLAcSub1, "GLAcSub1.DAT", "SubAccountName1", dsGLAcSub1, "dsGLAcSub1");
    setUp(tblGLAcSub2, "GLAcSub2.DAT", "SubAccountName1", dsGLAcSub2, "dsGLAcSub2");
    setUp(tblGLAcSub3, "GLAcSub3.DAT", "SubAccountName1", dsGLAcSub3, "dsGLAcSub3");
    setUp(tblVendType, "VendType.DAT", "TypeName1", dsVendType, "dsVendType");
    setUp(tblItemSubtype, "ItemSubtype.DAT", "SubtypeName1", dsItemSubtype, "dsItemSubtype");
    // Must follow the setUp calls, because setUp makes each table read-only.
    tblLogo.readOnly = false;  // the only one the program writes through this module

    tblSalesman.addCalculatedField(calculated("FullName", 60));
    // The handlers capture this, which holds because the tables are members and go with the
    // module.
    tblSalesman.onCalcFields = [this](engine::Dataset& d) { tblSalesmanCalcFields(d); };
    tblCustomer.addCalculatedField(calculated("Address", 100));
    tblCustomer.addCalculatedField(calculated("ShipToAddress", 100));
    tblCustomer.onCalcFields = [this](engine::Dataset& d) { tblCustomerCalcFields(d); };
    tblVendor.addCalculatedField(calculated("Address", 100));
    tblVendor.addCalculatedField(calculated("Terms", 60));
    tblVendor.onCalcFields = [this](engine::Dataset& d) { tblVendorCalcFields(d); };
}

TdmLookUps::~TdmLookUps() {
    // The data sources observe the tables, which as members go before the QObject children would.
    qDeleteAll(findChildren<ui::DataSource*>(Qt::FindDirectChildrenOnly));
}

// Also sets the module's pointer to the new data source, through the reference `source`. The
// dataset name is "tbl" and the file name up to its first dot, so "GLAcSub1.DAT" becomes
// "tblGLAcSub1".
void TdmLookUps::setUp(engine::Table& table, const QString& name, const QString& index, ui::DataSource*& source,
                       const QString& sourceName) {
    table.setTableName(name);
    table.name = "tbl" + name.section('.', 0, 0);
    table.setIndexName(index);
    table.readOnly = true;
    source = new ui::DataSource(this);
    source->setObjectName(sourceName);
    source->setDataset(&table);
}

// A table added to the module must be listed here too, or closeTables would leave it open at a
// company change.
QList<engine::Table*> TdmLookUps::tables() {
    return {&tblTax,      &tblSalesman, &tblCusType, &tblCurrency, &tblItem,     &tblCustomer,
            &tblGLAccnt,  &tblVendor,   &tblBank,    &tblItemType, &tblWarehse,  &tblLogo,
            &tblGLAcSub1, &tblGLAcSub2, &tblGLAcSub3, &tblVendType, &tblItemSubtype};
}

// A table that is already open is returned as it stands, without being read again; changes to its
// master need a refresh.
engine::Table& TdmLookUps::ensureOpen(engine::Table& table) {
    if (!table.active())
        table.open();
    return table;
}

void TdmLookUps::closeTables() {
    for (engine::Table* table : tables())
        table->close();
}

void TdmLookUps::tblSalesmanCalcFields(engine::Dataset& dataset) {
    dataset.fieldByName("FullName").setValue(SalesmanFullName(text(dataset, "FirstName"), text(dataset, "LastName")));
}

// Both addresses use the same six part names, once plain and once with the ShipTo prefix.
void TdmLookUps::tblCustomerCalcFields(engine::Dataset& dataset) {
    dataset.fieldByName("Address").setValue(OneLineAddress(addressOf(dataset, "")));
    dataset.fieldByName("ShipToAddress").setValue(OneLineAddress(addressOf(dataset, "ShipTo")));
}

void TdmLookUps::tblVendorCalcFields(engine::Dataset& dataset) {
    dataset.fieldByName("Address").setValue(OneLineAddress(addressOf(dataset, "")));
    // The days are passed as variants so that VendorTermsText can tell Null from a number; the
    // discount is a plain number because only a value above 0 is shown.
    dataset.fieldByName("Terms").setValue(VendorTermsText(dataset.fieldByName("DiscPC").asFloat(),
                                                          dataset.fieldByName("DiscDays").value(),
                                                          dataset.fieldByName("NetDays").value(),
                                                          dataset.fieldByName("DelayDays").value()));
}

TdmLookUps& lookUps() {
    if (dmLookUps == nullptr)
        throw std::logic_error("the lookup data module is not created");
    return *dmLookUps;
}

// Takes a pointer to member, such as &TdmLookUps::tblTax, and looks at dmLookUps at each call. The
// callback can therefore be made before the module exists, and does nothing while there is none,
// where lookUps would throw. A closed table is left closed.
std::function<void()> refreshingLookUp(engine::Table TdmLookUps::*table) {
    return [table] {
        if (dmLookUps != nullptr && (dmLookUps->*table).active())
            (dmLookUps->*table).refresh();
    };
}

}  // namespace vorlix::shell
