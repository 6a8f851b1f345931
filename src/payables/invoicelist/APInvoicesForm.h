// The list of AP invoices ("frmAPInvoices"), newest first: new, edit, delete,
// copy and reversing copy, find, filter, the Outstanding view, sort, print,
// export, post, the payments of an invoice and its vendor. One instance,
// modeless; closing hides it after offering to post the unposted invoices.
#pragma once

#include "engine/Table.h"
#include "payables/invoicelist/APInvoiceCopy.h"
#include "payables/invoicelist/APInvoiceListRules.h"
#include "shell/lists/DocumentListWindow.h"
#include "ui/controls/DataSource.h"

class QCheckBox;

namespace vorlix::payables {

class TfrmAPInvoice;
class TfrmAPInvoicesFilter;
class TfrmAPInvoicesFind;

class TfrmAPInvoices : public shell::DocumentListWindow {
    Q_OBJECT
  public:
    explicit TfrmAPInvoices(QWidget* parent = nullptr);
    ~TfrmAPInvoices() override;

    engine::Table tblVendor;  // the vendors' numbers, names, phones and e-mails, asked once each
    engine::Table tblAPInv;
    ui::DataSource dsAPInv;
    QAction* mnuOutstanding = nullptr;  // ticked in the Outstanding view
    QCheckBox* chkOutstanding = nullptr;

    // The menu always brings the Outstanding view without a filter; the order stays.
    void resetFromMenu(bool existed) override;

    void mnuNewClick() override;
    void mnuEditClick() override;
    void mnuDeleteClick() override;
    void mnuCopyClick();
    void mnuCopyNegClick();
    void mnuPrintClick();
    void mnuExportClick();
    void mnuPostClick();
    void mnuUnpostClick();
    void mnuChequesClick();
    void mnuVendorClick();
    void mnuRefreshClick() override;
    void mnuOutstandingClick();
    void mnuFilterClick() override;
    void imgFilterOffClick() override;
    void btnFindClick();
    TfrmAPInvoicesFilter* filterDialog();
    TfrmAPInvoicesFind* findDialog();

    // The filter dialog's OK: filters by `choice`, or turns the filter off when nothing is chosen.
    void applyFilter(const APInvoicesFilterChoice& choice);
    // The vendor list's Invoices: the filter with only `vendorId` chosen.
    void showVendorInvoices(qint64 vendorId);
    // A copy of the current invoice in a new entry window.
    void copyCurrent(CopyKind kind);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void buildMenus(QMenuBar& bar) override;
    void buildButtons() override;
    void setupGrid() override;
    void showCaption() override;
    void showRow() override;

  private:
    // Applies the filter text, caption, image and check box of the current view.
    void showView();
    bool hasInvoice();
    void showEntry(TfrmAPInvoice* window);
    void closePaymentWindows();

    TfrmAPInvoicesFilter* filter_ = nullptr;
    TfrmAPInvoicesFind* find_ = nullptr;
};

}  // namespace vorlix::payables
