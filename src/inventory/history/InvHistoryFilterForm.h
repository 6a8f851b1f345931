// The inventory history filter ("frmInvHistoryFilter", "Inventory History
// Filter"): item, warehouse, transaction type, year and period. OK filters the
// history window (invHistoryFilterText), Cancel puts back what the dialog held
// when shown, Reset empties it without touching the window. Single instance,
// found or created with ui::singleInstance; its choices persist until Reset.
#pragma once

#include "inventory/history/InvHistoryFilter.h"
#include "inventory/history/ItemFilterDialog.h"

#include <memory>

namespace vorlix::ledger {
class GLFilterNumberBox;
}

namespace vorlix::inventory {

class TfrmInvHistoryFilter : public ItemFilterDialog {
    Q_OBJECT
  public:
    TfrmInvHistoryFilter();  // acts on "frmInvHistory"
    ~TfrmInvHistoryFilter() override;

    QComboBox* cboTransType;  // "Adjustments", "Sales", "PO Receipts": position + 1 is the type
    ledger::GLFilterNumberBox* year;
    ledger::GLFilterNumberBox* period;

    // What the controls hold now (a year or period that is not a whole number counts as none).
    InvHistoryCriteria criteria() const;

    void btnOKClick() override;
    void btnCancelClick() override;
    void btnResetClick() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Shown;
    void restore();
    std::unique_ptr<Shown> saved_;
};

}  // namespace vorlix::inventory
