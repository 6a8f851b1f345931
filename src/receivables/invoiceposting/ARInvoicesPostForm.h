// The AR invoice posting dialog: counts the printed invoices not yet posted at
// creation and posts them through InvoicePosting (results: PostingDialog:
// Rejected is Cancel, ResultAbort while an invoice entry window is open,
// Accepted once the run held its tables).
#pragma once

#include "ledger/common/PostingDialog.h"

namespace vorlix::receivables {

class TfrmARInvoicesPost : public ledger::PostingDialog {
    Q_OBJECT
  public:
    explicit TfrmARInvoicesPost(QWidget* parent = nullptr);

  protected:
    bool runPosting(const Progress& progress) override;
};

// The invoices list's Post command and close handler: the dialog placed over
// `list` and shown modally (not at all when `skipWhenEmpty` and nothing is
// printed and unposted); after OK the voucher posting dialog follows when
// vouchers wait. Answers the dialog's result (Rejected when skipped).
int postARInvoices(QWidget& list, bool skipWhenEmpty);

}  // namespace vorlix::receivables
