/*
 * Collects item, warehouse, item type and subtype for the totals window. The subtype list depends
 * on the chosen type, so each path that changes the type also refills the subtypes. Showing the
 * dialog saves its criteria, Cancel restores them, and OK sends the finished WHERE line to the
 * totals window.
 */
#include "inventory/history/InvTotalsFilterForm.h"

#include "inventory/history/InvTotalsForm.h"
#include "inventory/history/ItemChoiceEdit.h"
#include "inventory/items/ItemCombos.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorlix::inventory {

TfrmInvTotalsFilter::TfrmInvTotalsFilter()
    : ItemFilterDialog("frmInvTotalsFilter", _("Inventory Totals Filter")) {
    const auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        return c;
    };
    cboItemType = combo("cboItemType");
    cboItemSubtype = combo("cboItemSubtype");
    ui::clearOnDelete(*cboWarehouse);
    // Clearing the type by key sends no activated signal, so the callback has to empty the subtype
    // itself; otherwise a subtype of the cleared type would stay chosen.
    ui::clearOnDelete(*cboItemType, [this] { fillItemSubtypes(*cboItemSubtype, 0); });
    ui::clearOnDelete(*cboItemSubtype);
    fillItemTypes(*cboItemType);
    fillItemSubtypes(*cboItemSubtype, 0);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so code that sets the
    // type must refill the subtypes itself.
    connect(cboItemType, &QComboBox::activated, this, [this] {
        fillItemSubtypes(*cboItemSubtype, SelectedItemTypeID());  // choosing a type empties the subtype
    });

    auto* form = new QFormLayout;
    form->addRow(_("Item:"), item);
    form->addRow(_("Warehouse:"), cboWarehouse);
    form->addRow(_("Item Type:"), cboItemType);
    form->addRow(_("Subtype:"), cboItemSubtype);

    QDialogButtonBox* buttons = makeButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

qint64 TfrmInvTotalsFilter::SelectedItemTypeID() const {
    return chosenId(*cboItemType);
}

qint64 TfrmInvTotalsFilter::SelectedItemSubtypeID() const {
    return chosenId(*cboItemSubtype);
}

InvTotalsCriteria TfrmInvTotalsFilter::criteria() const {
    return {SelectedItemID(), SelectedWarehouseID(), SelectedItemTypeID(), SelectedItemSubtypeID()};
}

void TfrmInvTotalsFilter::resetFromMenu(bool) {
    btnResetClick();
}

void TfrmInvTotalsFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Criteria hold the item's id but not its displayed text, which is therefore saved beside
    // them.
    saved_ = criteria();
    savedItemText_ = item->editItem->text();
    cboItemType->setFocus();
}

void TfrmInvTotalsFilter::btnOKClick() {
    {
        ui::WaitCursor hourglass;
        // The totals window is created when missing, so this dialog can come up first and open the
        // window with its filter already in force. With nothing chosen the line is empty and no
        // condition applies.
        if (auto* totals = qobject_cast<TfrmInvTotals*>(ui::windowRegistry().findOrCreate("frmInvTotals")))
            totals->showFiltered(invTotalsFilterLine(criteria()));
    }
    cboItemType->setFocus();
    accept();
}

void TfrmInvTotalsFilter::btnCancelClick() {
    item->setItem(saved_.itemId, savedItemText_);
    chooseId(*cboWarehouse, saved_.warehouseId);
    chooseId(*cboItemType, saved_.itemTypeId);
    // The subtypes of the saved type must be loaded before the saved subtype is chosen. If the
    // user had switched to another type, the list would still hold that type's subtypes and the
    // saved id might not be among them.
    fillItemSubtypes(*cboItemSubtype, saved_.itemTypeId);
    chooseId(*cboItemSubtype, saved_.itemSubtypeId);
    cboItemType->setFocus();
    reject();
}

// Also serves resetFromMenu(), possibly while the dialog is hidden, hence the visibility test
// before the focus moves. Type 0 refills the subtypes as for no chosen type.
void TfrmInvTotalsFilter::btnResetClick() {
    item->setItem(0, {});
    cboWarehouse->setCurrentIndex(-1);
    cboItemType->setCurrentIndex(-1);
    fillItemSubtypes(*cboItemSubtype, 0);
    if (isVisible())
        cboItemType->setFocus();
}

}  // namespace vorlix::inventory
