/*
 * Supplies the descriptions from which the shell's shared list and entry windows serve item types,
 * item subtypes and warehouses. Each description starts from a shell helper's defaults and is then
 * filled with captions, window names, dependents and, where a master needs more, callbacks. The
 * callbacks that build controls receive the entry window and bind what they create to its data
 * source, so values pass between controls and record without code here. The accessors at the end
 * build each description on first use and then return the same object.
 */
#include "inventory/InventoryMasters.h"

#include "engine/Dataset.h"
#include "engine/Table.h"
#include "shell/services/LookUpsData.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListForm.h"
#include "shell/masters/NamedMaster.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/controls/DBRadioGroup.h"
#include "ui/language/Translate.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>

namespace vorlix::inventory {

namespace {

using shell::MasterDescription;
using shell::TfrmMasterEntry;

// The box is created without a parent, so the caller must add it to the form, whose layout then
// takes ownership.
ui::DBCheckBox* checkBox(TfrmMasterEntry& window, const char* name, const char* field, const char* caption) {
    auto* box = new ui::DBCheckBox;
    box->setObjectName(name);
    box->setText(caption);
    box->setDataSource(&window.dsMaster);
    box->setDataField(field);
    return box;
}

// The costing method can be chosen only while the record's Inventory field is true; the other two
// controls stay independent of it.
void buildItemTypeControls(TfrmMasterEntry& window, QFormLayout& form) {
    ui::DBCheckBox* chkInventory = checkBox(window, "chkInventory", "Inventory", N_("Inventory:"));
    auto* radioCostingMethod = new ui::DBRadioGroup;
    radioCostingMethod->setObjectName("radioCostingMethod");
    radioCostingMethod->setTitle("Costing Method");
    // Captions and stored values pair by position, and the values must match CostingMethodCode:
    // "Weighted Average" goes with 1 and "Standard" with 2.
    radioCostingMethod->setItems({N_("Weighted Average"), N_("Standard")}, {"1", "2"});
    radioCostingMethod->setDataSource(&window.dsMaster);
    radioCostingMethod->setDataField("CostingMethod");
    // The caption is left empty because the text is set directly below.
    ui::DBCheckBox* chkNonSales = checkBox(window, "chkNonSales", "NonSales", "");
    // Shown as they stand, in every language.
    const QString fixedCaption = QString::fromUtf8("No-ventas");
    const QString fixedHint =
        QString::fromUtf8("Excluir de los reportes de ventas (a menos que esté seleccionado)");
    chkNonSales->setText(fixedCaption);
    chkNonSales->setToolTip(fixedHint);
    form.addRow(chkInventory);
    form.addRow(radioCostingMethod);
    form.addRow(chkNonSales);
    // The lambda outlives this function, so it holds the caller's window by reference and the
    // control by pointer, and nothing local by reference. A closed table or a missing field counts
    // as no inventory and leaves the choice disabled.
    const auto enableCosting = [&window, radioCostingMethod] {
        const engine::Field* inventory =
            window.tblMaster.active() ? window.tblMaster.findField("Inventory") : nullptr;
        radioCostingMethod->setEnabled(inventory != nullptr && inventory->asBoolean());
    };
    // The radio group is the context object of these connections, so Qt drops them when it is
    // destroyed and the lambda cannot reach a deleted control.
    QObject::connect(&window.dsMaster, &ui::DataSource::recordChanged, radioCostingMethod, enableCosting);
    QObject::connect(&window.dsMaster, &ui::DataSource::stateChanged, radioCostingMethod, enableCosting);
    QObject::connect(&window.dsMaster, &ui::DataSource::scrolled, radioCostingMethod, enableCosting);
    QObject::connect(chkInventory, &QCheckBox::clicked, radioCostingMethod, enableCosting);
}

void buildItemSubtypeControls(TfrmMasterEntry& window, QFormLayout& form) {
    shell::TdmLookUps& lookUps = shell::lookUps();
    // The lookup table is shared and may have been open for a while, so it is refreshed before the
    // combo box lists its types.
    shell::TdmLookUps::ensureOpen(lookUps.tblItemType).refresh();
    auto* cboItemType = new ui::DBLookupComboBox;
    cboItemType->setObjectName("cboItemType");
    cboItemType->setDataSource(&window.dsMaster);
    cboItemType->setDataField("ItemTypeID");
    // The record stores ItemTypeID while the user sees and picks TypeName.
    cboItemType->setListSource(lookUps.dsItemType, "ItemTypeID", "TypeName");
    auto* btnItemType = new QToolButton;
    btnItemType->setObjectName("btnItemType");
    btnItemType->setText("...");
    auto* row = new QHBoxLayout;
    // The stretch of 1 gives spare width to the combo box, and the button keeps its natural size.
    row->addWidget(cboItemType, 1);
    row->addWidget(btnItemType);
    form.addRow("Type:", row);
    // The type id is read when the button is clicked, so the list opens on the type the record
    // holds at that moment.
    QObject::connect(btnItemType, &QToolButton::clicked, &window, [&window] {
        shell::TfrmMasterList::showOn(itemTypeMaster(),
                                      window.tblMaster.fieldByName("ItemTypeID").asInteger());
    });
}

MasterDescription makeItemType() {
    MasterDescription m = shell::typeMaster(
        {.table = "ItemType",
         .idField = "ItemTypeID",
         .listCaption = N_("Item Types"),
         .entryCaption = N_("Item Type"),
         .newCaption = N_("New Item Type"),
         .listWindow = "frmItemTypes",
         .entryWindow = "frmItemType",
         .right = "ItemTypes",
         .helpContext = 760,
         .dependents = {{"ItemSubtype", "ItemTypeID", N_("Item Subtype(s) exist for this item type")},
                        {"Item", "ItemTypeID", N_("Item(s) exist for this item type")}},
         .lookUp = &shell::TdmLookUps::tblItemType});
    // A new type starts as a stock item costed by weighted average, stored as 1, and not excluded
    // from sales. With Inventory true from the start, the costing choice is enabled at once.
    m.newRecord = [](engine::Dataset& d) {
        d.fieldByName("Inventory").setValue(true);
        d.fieldByName("CostingMethod").setValue(int(WeightedAverage));
        d.fieldByName("NonSales").setValue(false);
    };
    m.buildControls = buildItemTypeControls;
    return m;
}

MasterDescription makeItemSubtype() {
    MasterDescription m = shell::namedMaster("ItemSubtype", "ItemSubtypeID", "SubtypeName");
    m.nameCaption = N_("Subtype Name");
    m.listCaption = N_("Item Subtypes");
    m.entryCaption = N_("Item Subtype");
    m.newCaption = N_("New Item Subtype");
    m.uniqueMessage = N_("Subtype Name must be unique");
    m.nameWidth = 40;
    m.listWindow = "frmItemSubtypes";
    m.entryWindow = "frmItemSubtype";
    m.right = "ItemSubtypes";
    m.helpContext = 761;
    // TypeName is no column of ItemSubtype. The list gets it from the lookup added in prepareList
    // and the report from the join in reportSql, so the name must stay the same in all these
    // places.
    m.listColumns = {{"SubtypeName", N_("Name"), 200}, {"TypeName", N_("Type"), 200}};
    // The inner join leaves out a subtype whose ItemTypeID matches no item type.
    m.reportSql = {"SELECT S.*, T.TypeName", "FROM ItemSubtype S",
                   "INNER JOIN ItemType T ON T.ItemTypeID = S.ItemTypeID", "ORDER BY SubtypeName NOCASE"};
    m.reportColumns = {{"SubtypeName", N_("Name"), 80}, {"TypeName", N_("Type"), 80}};
    m.dependents = {{"Item", "ItemSubtypeID", N_("Item(s) exist for this item subtype")}};
    m.owner = shell::MasterOwner{"ItemTypeID", "ItemType", N_("Item Type"), N_("Item Type no longer exists")};
    m.prepareList = [](engine::Dataset& subtypes) {
        shell::addLookedUpName(subtypes, &shell::TdmLookUps::tblItemType, "ItemTypeID", "TypeName");
    };
    m.buildControls = buildItemSubtypeControls;
    m.refreshLookup = shell::refreshingLookUp(&shell::TdmLookUps::tblItemSubtype);
    return m;
}

// A warehouse can stand in an adjustment as the receiving or the sending side, so IAdjust is
// listed twice among the dependents, once for each column and with its own message.
MasterDescription makeWarehouse() {
    MasterDescription m = shell::namedMaster("Warehse", "WarehouseID", "WarehouseName");
    m.nameCaption = N_("Warehouse Name");
    m.listCaption = N_("Warehouses");
    m.entryCaption = N_("Warehouse");
    m.newCaption = N_("New Warehouse");
    m.uniqueMessage = N_("Warehouse Name must be unique");
    m.nameWidth = 20;
    m.listWindow = "frmWarehouses";
    m.entryWindow = "frmWarehouse";
    m.right = "Warehouses";
    m.helpContext = 770;
    m.listColumns = {{"WarehouseName", N_("Name"), 160}};
    m.reportColumns = {{"WarehouseName", N_("Name"), 60}};
    // An unposted AR invoice would later post stock into a deleted warehouse.
    m.dependents = {{"IHist", "WarehouseID", N_("History exists for this warehouse")},
                    {"IReceipt", "WarehouseID", N_("Receipt(s) exist for this warehouse")},
                    {"IAdjust", "WarehouseID", N_("Adjustment(s) exist for this warehouse")},
                    {"IAdjust", "FromWarehouseID", N_("Adjustment(s) exist for this warehouse. (From)")},
                    {"ARInv", "WarehouseID", N_("AR invoice(s) exist for this warehouse")}};
    // Balance rows are listed here and not among the dependents, so they go with the warehouse
    // instead of keeping it from being deleted.
    m.cascade = {"IBalance"};
    m.refreshLookup = shell::refreshingLookUp(&shell::TdmLookUps::tblWarehse);
    return m;
}

}  // namespace

// The static local is built on the first call and lives until the program ends, so callers may
// keep the reference, as the window factories and click handlers do.
const MasterDescription& itemTypeMaster() {
    static const MasterDescription master = makeItemType();
    return master;
}

const MasterDescription& itemSubtypeMaster() {
    static const MasterDescription master = makeItemSubtype();
    return master;
}

const MasterDescription& warehouseMaster() {
    static const MasterDescription master = makeWarehouse();
    return master;
}

}  // namespace vorlix::inventory
