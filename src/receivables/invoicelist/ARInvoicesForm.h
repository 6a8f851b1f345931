// The list of AR invoices ("frmARInvoices"), newest first, and the starting
// point of every invoice command: new, edit, delete, copy, reversing copy,
// find, filter, Outstanding, sort, post, print, payments, customer, sales
// history, phone and e-mail. One instance, modeless; closing it closes its
// payments views and hides it after offering to post the printed invoices.
#pragma once

#include "engine/Table.h"
#include "receivables/customers/CustomerDocumentsList.h"
#include "receivables/invoicelist/InvoiceCopy.h"
#include "receivables/invoicelist/InvoiceListRules.h"
#include "receivables/invoices/InvoicePrintList.h"
#include "shell/lists/DocumentListWindow.h"
#include "ui/controls/DataSource.h"

class QCheckBox;

namespace vorlix::receivables {

class TfrmARInvoicesFilter;
class TfrmARInvoicesFind;

class TfrmARInvoices : public shell::DocumentListWindow,
                       public InvoicePrintList,
                       public CustomerDocumentsList {
    Q_OBJECT
  public:
    explicit TfrmARInvoices(QWidget* parent = nullptr);
    ~TfrmARInvoices() override;

    engine::Table tblCustomer;  // the customers' numbers, names, phones and e-mails
    engine::Table tblARInv;
    ui::DataSource dsARInv;
    QAction* mnuOutstanding = nullptr;  // always equal to the check box
    QCheckBox* chkOutstanding = nullptr;
    QAction *mnuSortDate = nullptr, *mnuSortInvoiceNo = nullptr;
    QMenu* mnuSortBy = nullptr;

    void resetFromMenu(bool existed) override;
    void printInvoiceLater(qint64 invoiceId) override;
    void showCustomer(qint64 customerId, const QString& customerName) override;

    void mnuNewClick() override;
    void mnuEditClick() override;
    void mnuDeleteClick() override;
    void mnuCopyClick();
    void mnuCopyNegClick();
    void btnFindClick();
    void mnuFilterClick() override;
    void imgFilterOffClick() override;
    void mnuOutstandingClick();
    void mnuSortDateClick();
    void mnuSortInvoicenoClick();
    void mnuPostClick();
    void mnuPrintClick();
    void mnuPrintInvoiceClick();
    void mnuPrintInvoicesClick();
    void mnuExportClick();
    void mnuExportInvoiceClick();
    void mnuPDFInvoiceClick();
    void mnuEmailInvoiceClick();
    void mnuInvoicePrintSetupClick();
    void mnuUnpostClick();
    void mnuPaymentsClick();
    void mnuCustomerClick();
    void mnuSalesHistoryClick();
    void mnuRefreshClick() override;

    bool outstanding() const;
    // Filters the list with `filter` (empty: unfiltered) and runs FormShow.
    void applyFilter(const QString& filter);
    TfrmARInvoicesFilter* filterDialog();
    TfrmARInvoicesFind* findDialog();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void buildMenus(QMenuBar& bar) override;
    void buildButtons() override;
    void setupGrid() override;
    void showCaption() override;
    void showRow() override;

  private:
    void copyCurrent(InvoiceCopyKind kind);
    void closePaymentViews();
    bool hasInvoice();
    qint64 currentId();

    TfrmARInvoicesFilter* filter_ = nullptr;
    TfrmARInvoicesFind* find_ = nullptr;
    qint64 printPending_ = 0;
};

}  // namespace vorlix::receivables
