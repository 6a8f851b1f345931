/*
 * Turns the item edit and the warehouse list into ids for the filter dialogs derived from it, and
 * back, with 0 meaning no warehouse chosen.
 */
#include "inventory/history/ItemFilterDialog.h"

#include "inventory/history/ItemChoiceEdit.h"
#include "inventory/items/ItemCombos.h"

#include <QComboBox>

namespace vorlix::inventory {

// Both controls exist before the derived constructor's body runs, so they precede its own criteria
// in Qt's default tab order, which follows creation.
ItemFilterDialog::ItemFilterDialog(const char* name, const QString& title)
    : QueryListFilterDialog(name, title), item(new ItemChoiceEdit(this)), cboWarehouse(new QComboBox(this)) {
    cboWarehouse->setObjectName("cboWarehouse");
    fillWarehouses(*cboWarehouse);
}

qint64 ItemFilterDialog::SelectedItemID() const {
    return item->itemId();
}

void ItemFilterDialog::setItemId(qint64 id) {
    item->setItemId(id);
}

qint64 ItemFilterDialog::SelectedWarehouseID() const {
    return chosenId(*cboWarehouse);
}

void ItemFilterDialog::SetWarehouseID(qint64 id) {
    chooseId(*cboWarehouse, id);
}

}  // namespace vorlix::inventory
