// What the inventory history and totals filters share: the filter dialog with
// the item (a read-only edit with a picker) and the warehouse as its first two
// criteria, made before any criterion of the filter's own.
#pragma once

#include "shell/lists/QueryListFilterDialog.h"

class QComboBox;

namespace vorlix::inventory {

class ItemChoiceEdit;

class ItemFilterDialog : public shell::QueryListFilterDialog {
    Q_OBJECT
  public:
    ItemChoiceEdit* item;
    QComboBox* cboWarehouse;  // every warehouse; none chosen at first

    qint64 SelectedItemID() const;
    void setItemId(qint64 id);  // with the item's description
    qint64 SelectedWarehouseID() const;
    void SetWarehouseID(qint64 id);

  protected:
    ItemFilterDialog(const char* name, const QString& title);
};

}  // namespace vorlix::inventory
