// The list of inventory receipts ("frmInvReceipts"), newest first: find,
// delete, sort, post and the receipt's AP invoice. One instance, modeless;
// closing hides it after offering to post the unposted receipts.
#pragma once

#include "engine/Table.h"
#include "shell/mainwindow/MenuWindow.h"
#include "ui/controls/DataSource.h"

#include <QWidget>

class QAction;

namespace vorlix::ui {
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::inventory {

class TfrmInvReceipt;
class TfrmInvReceiptsFilter;
class TfrmInvReceiptsFind;

class TfrmInvReceipts : public QWidget, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmInvReceipts(QWidget* parent = nullptr);
    ~TfrmInvReceipts() override;

    engine::Table tblAPInv;  // the invoices created from receipts, by ReceiptID
    engine::Table tblIReceipt;
    ui::DataSource dsIReceipt;
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* mnuFilter = nullptr;  // ticked while a filter applies
    QAction* mnuInvoice = nullptr;
    QAction* mnuCreateInvoice = nullptr;
    QAction *popPhone = nullptr, *popEMail = nullptr;

    void FormShow() override;
    void resetFromMenu(bool existed) override;

    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void mnuCopyClick();
    void mnuPrintClick();
    void mnuPostClick();
    void mnuInvoiceClick();
    void mnuCreateInvoiceClick();
    void mnuVendorClick();
    void popPhoneClick();
    void popEMailClick();

  public Q_SLOTS:
    // Also called by name by an AP invoice window that saved a receipt's invoice.
    void mnuRefreshClick();

  public:
    void imgFilterOffClick();
    void mnuFilterClick();
    void mnuFindClick();
    TfrmInvReceiptsFind* findDialog();
    TfrmInvReceiptsFilter* filterDialog();
    // Sorts by the index named; the matching menu item is ticked.
    void sortBy(const QString& indexName);
    // Date, Receipt no. and PO sort; Vendor no., Name and Warehouse open the filter; others the Sort by menu.
    void DBGrid1TitleClick(int column);
    // Stands on the first receipt numbered exactly `number`; false when none.
    bool findReceipt(const QString& number);
    // Filters the list with `filter` (empty: unfiltered), ticks the menu and runs FormShow.
    void applyFilter(const QString& filter);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void showEntry(TfrmInvReceipt* window);
    void showSaved(qint64 id);
    void FormCreate();
    void buildMenus();
    void setupGrid();
    void dsIReceiptDataChange();
    // The posting dialog; answers its result (Rejected when nothing waited).
    int runPosting(bool skipWhenEmpty);

    ui::ListWindowFrame* frame_ = nullptr;
    QWidget* btnCreateInvoice_ = nullptr;
    TfrmInvReceiptsFilter* filter_ = nullptr;
    TfrmInvReceiptsFind* find_ = nullptr;
};

}  // namespace vorlix::inventory
