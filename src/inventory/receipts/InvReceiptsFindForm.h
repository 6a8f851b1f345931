// The receipts list's find dialog ("frmInvReceiptsFind"): stands the list on
// the first receipt whose number is exactly the text typed.
#pragma once

#include <QDialog>

class QLineEdit;

namespace vorlix::inventory {

class TfrmInvReceipts;

class TfrmInvReceiptsFind : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmInvReceiptsFind(TfrmInvReceipts& list);

    QLineEdit* editReceiptNo = nullptr;

    // An unknown number is refused with the edit's text selected; otherwise closes.
    void btnOKClick();

  protected:
    void done(int result) override;  // closing clears the edit

  private:
    TfrmInvReceipts& list_;
};

}  // namespace vorlix::inventory
