// The adjustments filter dialog: see InvAdjustmentsFilterForm.h.
#include "inventory/adjustments/InvAdjustmentsFilterForm.h"

#include "inventory/adjustments/InvAdjustmentsForm.h"
#include "shell/lists/ListCombo.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace vorlix::inventory {

QString adjustmentsFilterText(qint64 warehouseId, PostedChoice posted) {
    QStringList parts;
    if (warehouseId != 0)
        parts << QString("(WarehouseID = %1)").arg(warehouseId);
    if (posted == PostedChoice::Yes)
        parts << "(Posted = true)";
    if (posted == PostedChoice::No)
        parts << "(Posted = false)";
    return parts.join(" AND ");
}

TfrmInvAdjustmentsFilter::TfrmInvAdjustmentsFilter(TfrmInvAdjustments& list)
    : ListFilterDialog(list, "frmInvAdjustmentsFilter", _("Inventory Adjustments Filter")), list_(list) {
    cboWarehouse = new QComboBox(this);
    cboWarehouse->setObjectName("cboWarehouse");
    cboWarehouse->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 24);
    clearOnDelete(cboWarehouse, [this] { selectWarehouse(0); });
    QGroupBox* posted = ui::makeYesNoAllBox(*this, _("Posted"), _("All"), rbYes, rbNo, rbAll);
    layOut(cboWarehouse, {{_("Warehouse:"), cboWarehouse}}, {posted}, _("Reset"));
    reloadLookups();
}

void TfrmInvAdjustmentsFilter::reloadLookups() {
    shell::fillLookupCombo(*cboWarehouse, &shell::TdmLookUps::tblWarehse, "WarehouseID", "WarehouseName");
}

qint64 TfrmInvAdjustmentsFilter::SelectedWarehouseID() const {
    return shell::chosenId(*cboWarehouse);
}

void TfrmInvAdjustmentsFilter::selectWarehouse(qint64 id) {
    shell::chooseLookupId(*cboWarehouse, id);
}

PostedChoice TfrmInvAdjustmentsFilter::posted() const {
    return ui::yesNoAllOf<PostedChoice>(rbYes, rbNo);
}

void TfrmInvAdjustmentsFilter::setPosted(PostedChoice choice) {
    ui::tickYesNoAll(choice, rbYes, rbNo, rbAll);
}

void TfrmInvAdjustmentsFilter::rememberShown() {
    shownWarehouse_ = SelectedWarehouseID();
    shownPosted_ = posted();
}

void TfrmInvAdjustmentsFilter::putBackShown() {
    selectWarehouse(shownWarehouse_);
    setPosted(shownPosted_);
}

void TfrmInvAdjustmentsFilter::clearChoices() {
    selectWarehouse(0);
    setPosted(PostedChoice::All);
}

void TfrmInvAdjustmentsFilter::applyChoices() {
    list_.applyFilter(adjustmentsFilterText(SelectedWarehouseID(), posted()));
}

}  // namespace vorlix::inventory
