// The receipt posting dialog: counts the receipts not yet posted at creation
// and posts them through ReceiptPosting (results: PostingDialog).
#pragma once

#include "ledger/common/PostingDialog.h"

namespace vorlix::inventory {

class TfrmInvReceiptsPost : public ledger::PostingDialog {
    Q_OBJECT
  public:
    explicit TfrmInvReceiptsPost(QWidget* parent = nullptr);

  protected:
    bool runPosting(const Progress& progress) override;
};

}  // namespace vorlix::inventory
