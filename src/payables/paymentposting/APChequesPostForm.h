// The AP payment posting dialog: counts the postable payments at creation and
// posts them through APPaymentPosting (results: ledger::PostingDialog).
#pragma once

#include "ledger/common/PostingDialog.h"

namespace vorlix::payables {

class TfrmAPChequesPost : public ledger::PostingDialog {
    Q_OBJECT
  public:
    explicit TfrmAPChequesPost(QWidget* parent = nullptr);

  protected:
    bool runPosting(const Progress& progress) override;
};

// The AP payment list's Post command (and its close, with `skipWhenEmpty`):
// the posting dialog over `list`, then the JV posting dialog when vouchers
// wait. Answers the posting dialog's result (ResultAbort: an entry window is open).
int postAPPayments(QWidget& list, bool skipWhenEmpty);

}  // namespace vorlix::payables
