// The adjustment posting dialog: counts the adjustments not yet posted at
// creation and posts them through AdjustmentPosting (results: PostingDialog).
#pragma once

#include "ledger/common/PostingDialog.h"

namespace vorlix::inventory {

class TfrmInvAdjustmentsPost : public ledger::PostingDialog {
    Q_OBJECT
  public:
    explicit TfrmInvAdjustmentsPost(QWidget* parent = nullptr);

  protected:
    bool runPosting(const Progress& progress) override;
};

}  // namespace vorlix::inventory
