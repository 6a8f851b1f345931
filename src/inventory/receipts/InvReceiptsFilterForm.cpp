// The receipts filter dialog: see InvReceiptsFilterForm.h.
#include "inventory/receipts/InvReceiptsFilterForm.h"

#include "engine/Table.h"
#include "inventory/receipts/InvReceiptsForm.h"
#include "inventory/receipts/ReceiptsFilter.h"
#include "shell/lists/ListCombo.h"
#include "shell/lists/PartyBox.h"
#include "shell/services/LookUpsData.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace vorlix::inventory {

TfrmInvReceiptsFilter::TfrmInvReceiptsFilter(TfrmInvReceipts& list)
    : ListFilterDialog(list, "frmInvReceiptsFilter", _("Inventory Receipts Filter")), list_(list) {
    editVendor = shell::makePartyBox(*this, "editVendor");
    cboWarehouse = new QComboBox(this);
    cboWarehouse->setObjectName("cboWarehouse");
    // Delete in the combo goes back to id 0, which stands for no warehouse.
    clearOnDelete(cboWarehouse, [this] { selectWarehouse(0); });
    editPurchaseOrderNo = new QLineEdit(this);
    editPurchaseOrderNo->setObjectName("editPurchaseOrderNo");
    editPurchaseOrderNo->setMaxLength(10);
    layOut(editVendor,
           {{_("Vendor:"), editVendor}, {_("Warehouse:"), cboWarehouse}, {_("PO:"), editPurchaseOrderNo}}, {},
           _("Reset"));
    // Fills the warehouse combo, so it has to follow the creation of the controls.
    reloadLookups();
}

void TfrmInvReceiptsFilter::reloadLookups() {
    shell::fillLookupCombo(*cboWarehouse, &shell::TdmLookUps::tblWarehse, "WarehouseID", "WarehouseName");
}

qint64 TfrmInvReceiptsFilter::SelectedWarehouseID() const {
    return shell::chosenId(*cboWarehouse);
}

void TfrmInvReceiptsFilter::selectWarehouse(qint64 id) {
    shell::chooseLookupId(*cboWarehouse, id);
}

// Passes the current vendor and the typed key to the picker. When nothing is chosen the id and the
// text stay as they were, and the focus returns to the vendor box either way.
void TfrmInvReceiptsFilter::chooseVendor(const QString& firstKey) {
    ui::PickRequest request;
    request.kind = "Vendor";
    request.currentId = SelectedVendorID;
    request.firstKey = firstKey;
    request.allowSuspended = true;
    request.order = "VendorName1";
    request.caption = _("Vendor");
    if (const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*editVendor))) {
        SelectedVendorID = chosen->toLongLong();
        // The filter can be used before any receipt window has opened the vendor table, so it is
        // opened here if need be.
        engine::Table& vendors = shell::TdmLookUps::ensureOpen(shell::lookUps().tblVendor);
        editVendor->setText(vendors.lookup({"VendorID"}, {SelectedVendorID}, "VendorName").toString());
    }
    editVendor->setFocus();
    editVendor->selectAll();
}

void TfrmInvReceiptsFilter::rememberShown() {
    // The order number is remembered exactly as typed; only applyChoices() trims it, so Cancel
    // gives back the same characters.
    shown_ = {SelectedVendorID, SelectedWarehouseID(), editPurchaseOrderNo->text()};
}

void TfrmInvReceiptsFilter::putBackShown() {
    SelectedVendorID = shown_.vendorId;
    selectWarehouse(shown_.warehouseId);
    editPurchaseOrderNo->setText(shown_.purchaseOrderNo);
}

void TfrmInvReceiptsFilter::clearChoices() {
    SelectedVendorID = 0;
    selectWarehouse(0);
    editPurchaseOrderNo->clear();
}

void TfrmInvReceiptsFilter::applyChoices() {
    // An empty text means that there is nothing to filter by. It both clears the menu's check mark
    // and switches the list's filter off through applyFilter().
    const QString filter =
        receiptsFilterText(SelectedVendorID, SelectedWarehouseID(), editPurchaseOrderNo->text().trimmed());
    list_.mnuFilter->setChecked(!filter.isEmpty());
    list_.applyFilter(filter);
}

// Escape in the vendor box does nothing; the rest is every party box's.
bool TfrmInvReceiptsFilter::eventFilter(QObject* watched, QEvent* event) {
    // Events of the other watched objects are let through without asking the base class.
    if (watched != editVendor)
        return false;
    // Swallowed here because Escape would otherwise reach the dialog and close it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true;
    // Clears the id and the name together, so the box cannot show a vendor that is no longer part
    // of the filter.
    const auto clear = [this] {
        SelectedVendorID = 0;
        editVendor->clear();
    };
    return shell::takePartyBoxEvent(event, clear,
                                    [this](const QString& firstKey) { chooseVendor(firstKey); });
}

}  // namespace vorlix::inventory
