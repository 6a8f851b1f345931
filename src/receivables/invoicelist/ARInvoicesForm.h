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
#include "shell/mainwindow/MenuWindow.h"
#include "ui/controls/DataSource.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QMenu;

namespace vorlix::ui {
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::receivables {

class TfrmARInvoicesFilter;
class TfrmARInvoicesFind;

class TfrmARInvoices : public QWidget,
                       public shell::MenuWindow,
                       public InvoicePrintList,
                       public CustomerDocumentsList {
    Q_OBJECT
  public:
    explicit TfrmARInvoices(QWidget* parent = nullptr);
    ~TfrmARInvoices() override;

    engine::Table tblCustomer;  // the customers' numbers, names, phones and e-mails
    engine::Table tblARInv;
    ui::DataSource dsARInv;
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* mnuFilter = nullptr;       // ticked while the filter dialog's filter applies
    QAction* mnuOutstanding = nullptr;  // always equal to the check box
    QCheckBox* chkOutstanding = nullptr;
    QAction *mnuSortDate = nullptr, *mnuSortInvoiceNo = nullptr;
    QMenu* mnuSortBy = nullptr;
    QAction *popPhone = nullptr, *popEMail = nullptr;

    void FormShow() override;
    void resetFromMenu(bool existed) override;
    void printInvoiceLater(qint64 invoiceId) override;
    void showCustomer(qint64 customerId, const QString& customerName) override;

    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void mnuCopyClick();
    void mnuCopyNegClick();
    void btnFindClick();
    void mnuFilterClick();
    void imgFilterOffClick();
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
    void mnuRefreshClick();
    void popPhoneClick();
    void popEMailClick();
    // "Date" and "Invoice no." sort; "Customer no.", "Name" and "Posted" open the filter; others Sort by.
    void DBGrid1TitleClick(int column);

    bool outstanding() const;
    // Filters the list with `filter` (empty: unfiltered) and runs FormShow.
    void applyFilter(const QString& filter);
    TfrmARInvoicesFilter* filterDialog();
    TfrmARInvoicesFind* findDialog();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate();
    void buildMenus();
    void buildButtons();
    void setupGrid();
    void showCaption();
    void sortBy(const char* indexName, int column);
    void copyCurrent(InvoiceCopyKind kind);
    void dsARInvDataChange();
    void closePaymentViews();
    bool hasInvoice();
    qint64 currentId();

    ui::ListWindowFrame* frame_ = nullptr;
    TfrmARInvoicesFilter* filter_ = nullptr;
    TfrmARInvoicesFind* find_ = nullptr;
    qint64 printPending_ = 0;
};

}  // namespace vorlix::receivables
