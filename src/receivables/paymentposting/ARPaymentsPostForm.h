// The AR payment posting dialog: counts the unposted payments at creation and
// posts them through ARPaymentPosting (results: ledger::PostingDialog:
// Rejected is Cancel, ResultAbort while a payment entry window is open,
// Accepted once the run held its tables).
#pragma once

#include "ledger/common/PostingDialog.h"

namespace vorlix::receivables {

class TfrmARPaymentsPost : public ledger::PostingDialog {
    Q_OBJECT
  public:
    explicit TfrmARPaymentsPost(QWidget* parent = nullptr);

  protected:
    bool runPosting(const Progress& progress) override;
};

}  // namespace vorlix::receivables
