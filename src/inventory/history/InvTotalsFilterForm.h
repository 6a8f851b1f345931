// The inventory totals filter ("frmInvTotalsFilter", "Inventory Totals
// Filter"): item, warehouse, item type and subtype. OK writes the totals
// window's filter line (invTotalsFilterLine), creating and showing the window;
// Cancel puts back what the dialog held when shown; Reset empties it. The main
// menu shows it before the window. Single instance, kept between uses.
#pragma once

#include "inventory/history/InvHistoryFilter.h"
#include "inventory/history/ItemFilterDialog.h"
#include "shell/mainwindow/MenuWindow.h"

namespace vorlix::inventory {

class TfrmInvTotalsFilter : public ItemFilterDialog, public shell::MenuWindow {
    Q_OBJECT
  public:
    TfrmInvTotalsFilter();

    QComboBox *cboItemType, *cboItemSubtype;

    qint64 SelectedItemTypeID() const;
    qint64 SelectedItemSubtypeID() const;
    InvTotalsCriteria criteria() const;

    // The main menu empties it before each showing.
    void resetFromMenu(bool existed) override;

    void btnOKClick() override;
    void btnCancelClick() override;
    void btnResetClick() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    InvTotalsCriteria saved_;
    QString savedItemText_;
};

}  // namespace vorlix::inventory
