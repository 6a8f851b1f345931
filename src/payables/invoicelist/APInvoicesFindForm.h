// The AP invoice list's find dialog ("frmAPInvoicesFind"): an invoice number,
// with or without its vendor, or a vendor alone, stands the list on the first
// such invoice and closes; a part of a description finds the next invoice
// whose description holds it, one per OK, the dialog staying open.
#pragma once

#include "payables/common/VendorFindDialog.h"
#include "payables/invoicelist/APInvoiceListRules.h"

class QLineEdit;

namespace vorlix::payables {

class TfrmAPInvoices;

class TfrmAPInvoicesFind : public VendorFindDialog {
    Q_OBJECT
  public:
    explicit TfrmAPInvoicesFind(TfrmAPInvoices& list);

    QLineEdit* editInvoice = nullptr;
    QLineEdit* editDescription = nullptr;

    // A refusal is shown with the offending box focused and its text selected.
    void btnOKClick() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void clearBoxes() override;
    void vendorChosen() override;

  private:
    bool locate(const QString& number, qint64 vendorId);
    TfrmAPInvoices& list_;
    DescriptionSearch search_;
};

}  // namespace vorlix::payables
