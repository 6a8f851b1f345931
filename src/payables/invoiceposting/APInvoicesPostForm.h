// The AP invoice posting dialog: counts the invoices not yet posted at creation
// and posts them through APInvoicePosting (results: ledger::PostingDialog).
#pragma once

#include "ledger/common/PostingDialog.h"

namespace vorlix::payables {

class TfrmAPInvoicesPost : public ledger::PostingDialog {
    Q_OBJECT
  public:
    explicit TfrmAPInvoicesPost(QWidget* parent = nullptr);

  protected:
    bool runPosting(const Progress& progress) override;
};

// The AP invoice list's Post command (and its close, with `skipWhenEmpty`):
// the posting dialog over `list`, then the JV posting dialog when vouchers
// wait. Answers the posting dialog's result (ResultAbort: an entry window is open).
int postAPInvoices(QWidget& list, bool skipWhenEmpty);

}  // namespace vorlix::payables
