// The invoices list's find dialog ("frmARInvoicesFind"): an exact invoice
// number, or a text stepped through the description, purchase order number or
// line notes; OK again finds the next match with the dialog still open.
#pragma once

#include "receivables/invoicelist/InvoiceSearch.h"
#include "shell/lists/ListFindDialog.h"

class QLineEdit;

namespace vorlix::receivables {

class TfrmARInvoices;

class TfrmARInvoicesFind : public shell::ListFindDialog {
    Q_OBJECT
  public:
    explicit TfrmARInvoicesFind(TfrmARInvoices& list);

    QLineEdit *editInvoice = nullptr, *editDescription = nullptr, *editPO = nullptr, *editNotes = nullptr;

    void btnOKClick() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void clearBoxes() override;

  private:
    void findText(InvoiceSearch::Field field, QLineEdit* edit);

    TfrmARInvoices& list_;
    InvoiceSearch search_;
};

}  // namespace vorlix::receivables
