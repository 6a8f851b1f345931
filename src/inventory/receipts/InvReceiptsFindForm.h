// The receipts list's find dialog ("frmInvReceiptsFind"): stands the list on
// the first receipt whose number is exactly the text typed.
#pragma once

#include "shell/lists/ListFindDialog.h"

class QLineEdit;

namespace vorlix::inventory {

class TfrmInvReceipts;

class TfrmInvReceiptsFind : public shell::ListFindDialog {
    Q_OBJECT
  public:
    explicit TfrmInvReceiptsFind(TfrmInvReceipts& list);

    QLineEdit* editReceiptNo = nullptr;

    // An unknown number is refused with the edit's text selected; otherwise closes.
    void btnOKClick() override;

  protected:
    void clearBoxes() override;

  private:
    TfrmInvReceipts& list_;
};

}  // namespace vorlix::inventory
