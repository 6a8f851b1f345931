// The list of AP invoices ("frmAPInvoices"), newest first: new, edit, delete,
// copy and reversing copy, find, filter, the Outstanding view, sort, print,
// export, post, the payments of an invoice and its vendor. One instance,
// modeless; closing hides it after offering to post the unposted invoices.
#pragma once

#include "engine/Table.h"
#include "payables/invoicelist/APInvoiceCopy.h"
#include "payables/invoicelist/APInvoiceListRules.h"
#include "shell/mainwindow/MenuWindow.h"
#include "ui/controls/DataSource.h"

#include <QWidget>

class QAction;
class QCheckBox;

namespace vorlix::ui {
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::payables {

class TfrmAPInvoice;
class TfrmAPInvoicesFilter;
class TfrmAPInvoicesFind;

class TfrmAPInvoices : public QWidget, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmAPInvoices(QWidget* parent = nullptr);
    ~TfrmAPInvoices() override;

    engine::Table tblVendor;  // the vendors' numbers, names, phones and e-mails, asked once each
    engine::Table tblAPInv;
    ui::DataSource dsAPInv;
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* mnuFilter = nullptr;       // ticked while the filter dialog's choice applies
    QAction* mnuOutstanding = nullptr;  // ticked in the Outstanding view
    QCheckBox* chkOutstanding = nullptr;
    QAction *popPhone = nullptr, *popEMail = nullptr;

    void FormShow() override;
    // The menu always brings the Outstanding view without a filter; the order stays.
    void resetFromMenu(bool existed) override;

    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void mnuCopyClick();
    void mnuCopyNegClick();
    void mnuPrintClick();
    void mnuExportClick();
    void mnuPostClick();
    void mnuUnpostClick();
    void mnuChequesClick();
    void mnuVendorClick();
    void mnuRefreshClick();
    void popPhoneClick();
    void popEMailClick();
    void mnuOutstandingClick();
    void mnuFilterClick();
    void imgFilterOffClick();
    void btnFindClick();
    TfrmAPInvoicesFilter* filterDialog();
    TfrmAPInvoicesFind* findDialog();

    // Sorts by the index named; the matching menu item is ticked.
    void sortBy(const QString& indexName);
    // Date, Due and Invoice no. sort; Vendor no., Name and Posted open the filter; others the Sort by menu.
    void DBGrid1TitleClick(int column);
    // The filter dialog's OK: filters by `choice`, or turns the filter off when nothing is chosen.
    void applyFilter(const APInvoicesFilterChoice& choice);
    // The vendor list's Invoices: the filter with only `vendorId` chosen.
    void showVendorInvoices(qint64 vendorId);
    // A copy of the current invoice in a new entry window.
    void copyCurrent(CopyKind kind);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate();
    void buildMenus();
    void setupGrid();
    // Applies the filter text, caption, image and check box of the current view.
    void showView();
    bool hasInvoice();
    void showEntry(TfrmAPInvoice* window);
    void showSaved(qint64 id);
    void dsAPInvDataChange();
    void closePaymentWindows();

    ui::ListWindowFrame* frame_ = nullptr;
    TfrmAPInvoicesFilter* filter_ = nullptr;
    TfrmAPInvoicesFind* find_ = nullptr;
};

}  // namespace vorlix::payables
