// The inventory history filter ("frmInvHistoryFilter", "Inventory History
// Filter"): item, warehouse, transaction type, year and period. OK filters the
// history window (invHistoryFilterText), Cancel puts back what the dialog held
// when shown, Reset empties it without touching the window. Single instance,
// found or created with ui::singleInstance; its choices persist until Reset.
#pragma once

#include "inventory/history/InvHistoryFilter.h"

#include <QDialog>
#include <memory>

class QComboBox;

namespace vorlix::ledger {
class GLFilterNumberBox;
}

namespace vorlix::inventory {

class ItemChoiceEdit;

class TfrmInvHistoryFilter : public QDialog {
    Q_OBJECT
  public:
    TfrmInvHistoryFilter();  // acts on "frmInvHistory"
    ~TfrmInvHistoryFilter() override;

    ItemChoiceEdit* item;
    QComboBox* cboWarehouse;
    QComboBox* cboTransType;  // "Adjustments", "Sales", "PO Receipts": position + 1 is the type
    ledger::GLFilterNumberBox* year;
    ledger::GLFilterNumberBox* period;

    qint64 SelectedItemID() const;
    void setItemId(qint64 id);  // with the item's description
    qint64 SelectedWarehouseID() const;
    void SetWarehouseID(qint64 id);

    // What the controls hold now (a year or period that is not a whole number counts as none).
    InvHistoryCriteria criteria() const;

    void btnOKClick();
    void btnCancelClick();
    void btnResetClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Shown;
    void restore();
    std::unique_ptr<Shown> saved_;
};

}  // namespace vorlix::inventory
