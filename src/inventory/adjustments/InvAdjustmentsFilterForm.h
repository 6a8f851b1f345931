// The filter dialog of the adjustments list: a warehouse and the posted state
// ("Yes", "No", "All"). OK filters the list; Cancel puts back the choices the
// dialog had when shown; Reset clears them. One instance, kept between uses.
#pragma once

#include "shell/lists/ListFilterDialog.h"

class QComboBox;
class QRadioButton;

namespace vorlix::inventory {

enum class PostedChoice { Yes, No, All };

// "(WarehouseID = 2) AND (Posted = true)", each part only when chosen
// (warehouse 0: none); empty when nothing restricts the list.
QString adjustmentsFilterText(qint64 warehouseId, PostedChoice posted);

class TfrmInvAdjustments;

class TfrmInvAdjustmentsFilter : public shell::ListFilterDialog {
    Q_OBJECT
  public:
    explicit TfrmInvAdjustmentsFilter(TfrmInvAdjustments& list);

    qint64 SelectedWarehouseID() const;
    void selectWarehouse(qint64 id);  // 0: none
    PostedChoice posted() const;
    void setPosted(PostedChoice choice);

    QComboBox* cboWarehouse = nullptr;
    QRadioButton *rbYes = nullptr, *rbNo = nullptr, *rbAll = nullptr;

  protected:
    void reloadLookups() override;
    void rememberShown() override;
    void putBackShown() override;
    void clearChoices() override;
    void applyChoices() override;

  private:
    TfrmInvAdjustments& list_;
    qint64 shownWarehouse_ = 0;
    PostedChoice shownPosted_ = PostedChoice::All;
};

}  // namespace vorlix::inventory
