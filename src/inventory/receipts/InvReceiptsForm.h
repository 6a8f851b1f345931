// The list of inventory receipts ("frmInvReceipts"), newest first: find,
// delete, sort, post and the receipt's AP invoice. One instance, modeless;
// closing hides it after offering to post the unposted receipts.
#pragma once

#include "engine/Table.h"
#include "shell/lists/DocumentListWindow.h"
#include "ui/controls/DataSource.h"

class QAction;

namespace vorlix::inventory {

class TfrmInvReceipt;
class TfrmInvReceiptsFilter;
class TfrmInvReceiptsFind;

class TfrmInvReceipts : public shell::DocumentListWindow {
    Q_OBJECT
  public:
    explicit TfrmInvReceipts(QWidget* parent = nullptr);
    ~TfrmInvReceipts() override;

    engine::Table tblAPInv;  // the invoices created from receipts, by ReceiptID
    engine::Table tblIReceipt;
    ui::DataSource dsIReceipt;
    QAction* mnuInvoice = nullptr;
    QAction* mnuCreateInvoice = nullptr;

    void resetFromMenu(bool existed) override;

    void mnuNewClick() override;
    void mnuEditClick() override;
    void mnuDeleteClick() override;
    void mnuCopyClick();
    void mnuPrintClick();
    void mnuPostClick();
    void mnuInvoiceClick();
    void mnuCreateInvoiceClick();
    void mnuVendorClick();

  public Q_SLOTS:
    // Also called by name by an AP invoice window that saved a receipt's invoice.
    void mnuRefreshClick() override;

  public:
    void imgFilterOffClick() override;
    void mnuFilterClick() override;
    void mnuFindClick();
    TfrmInvReceiptsFind* findDialog();
    TfrmInvReceiptsFilter* filterDialog();
    // Stands on the first receipt numbered exactly `number`; false when none.
    bool findReceipt(const QString& number);
    // Filters the list with `filter` (empty: unfiltered), ticks the menu and runs FormShow.
    void applyFilter(const QString& filter);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void buildMenus(QMenuBar& bar) override;
    void buildButtons() override;
    void setupGrid() override;
    void showRow() override;

  private:
    void showEntry(TfrmInvReceipt* window);
    // The posting dialog; answers its result (Rejected when nothing waited).
    int runPosting(bool skipWhenEmpty);

    QWidget* btnCreateInvoice_ = nullptr;
    TfrmInvReceiptsFilter* filter_ = nullptr;
    TfrmInvReceiptsFind* find_ = nullptr;
};

}  // namespace vorlix::inventory
