// The AP payment list's find dialog ("frmAPChequesFind"): a reference and an
// optional vendor; OK stands the list on the first match in its current order
// and filter, or names what was not found. Closing empties both boxes.
#pragma once

#include "payables/common/VendorFindDialog.h"

class QLineEdit;

namespace vorlix::payables {

class TfrmAPCheques;

class TfrmAPChequesFind : public VendorFindDialog {
    Q_OBJECT
  public:
    explicit TfrmAPChequesFind(TfrmAPCheques& list);

    QLineEdit* editCheque = nullptr;

    void btnOKClick() override;
    using ListFindDialog::done;

  protected:
    void clearBoxes() override;

  private:
    TfrmAPCheques& list_;
};

}  // namespace vorlix::payables
