// The inventory totals filter ("frmInvTotalsFilter", "Inventory Totals
// Filter"): item, warehouse, item type and subtype. OK writes the totals
// window's filter line (invTotalsFilterLine), creating and showing the window;
// Cancel puts back what the dialog held when shown; Reset empties it. The main
// menu shows it before the window. Single instance, kept between uses.
#pragma once

#include "inventory/history/InvHistoryFilter.h"
#include "shell/mainwindow/MenuWindow.h"

#include <QDialog>

class QComboBox;

namespace vorlix::inventory {

class ItemChoiceEdit;

class TfrmInvTotalsFilter : public QDialog, public shell::MenuWindow {
    Q_OBJECT
  public:
    TfrmInvTotalsFilter();

    ItemChoiceEdit* item;
    QComboBox *cboWarehouse, *cboItemType, *cboItemSubtype;

    qint64 SelectedItemID() const;
    void setItemId(qint64 id);  // with the item's description
    qint64 SelectedWarehouseID() const;
    qint64 SelectedItemTypeID() const;
    qint64 SelectedItemSubtypeID() const;
    InvTotalsCriteria criteria() const;

    // The main menu empties it before each showing.
    void resetFromMenu(bool existed) override;

    void btnOKClick();
    void btnCancelClick();
    void btnResetClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    InvTotalsCriteria saved_;
    QString savedItemText_;
};

}  // namespace vorlix::inventory
