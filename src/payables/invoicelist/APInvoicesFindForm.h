// The AP invoice list's find dialog ("frmAPInvoicesFind"): an invoice number,
// with or without its vendor, or a vendor alone, stands the list on the first
// such invoice and closes; a part of a description finds the next invoice
// whose description holds it, one per OK, the dialog staying open.
#pragma once

#include "payables/invoicelist/APInvoiceListRules.h"

#include "shell/lists/ListFindDialog.h"

class QLineEdit;

namespace vorlix::payables {

class TfrmAPInvoices;

class TfrmAPInvoicesFind : public shell::ListFindDialog {
    Q_OBJECT
  public:
    explicit TfrmAPInvoicesFind(TfrmAPInvoices& list);

    QLineEdit* editInvoice = nullptr;
    QLineEdit* editVendor = nullptr;  // read-only: the chosen vendor's name
    QLineEdit* editDescription = nullptr;
    qint64 VendorID = 0;

    void chooseVendor(const QString& firstKey = {});
    // A refusal is shown with the offending box focused and its text selected.
    void btnOKClick() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void clearBoxes() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool locate(const QStringList& fields, const QVariantList& values);
    TfrmAPInvoices& list_;
    DescriptionSearch search_;
};

}  // namespace vorlix::payables
