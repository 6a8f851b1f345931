// The vendor list ("frmVendors"): every vendor with address, phone, contact
// and balance, sorted by number or name, filtered by type, currency, country
// and suspension. Vendors are created, edited, deleted, found, printed,
// exported, e-mailed, imported, mapped and dialled from here, and one vendor's
// receipts, invoices and payments opened. One instance; closing hides it.
#pragma once

#include "engine/Table.h"
#include "shell/mainwindow/MenuWindow.h"

#include <QMainWindow>

class QAction;
class QMenu;
class QPushButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::payables {

class TfrmVendorsFilter;

class TfrmVendors : public QMainWindow, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmVendors(QWidget* parent = nullptr);
    ~TfrmVendors() override;

    // The open list, nullptr when none.
    static TfrmVendors* find();
    // Opens the list as the picker's "Add or edit vendors" does, after the
    // right "Vendors": filter reset, brought up, positioned on `vendorId`
    // (first row when not listed). nullptr when the right is refused.
    static TfrmVendors* open(qint64 vendorId);

    engine::Table tblVBalance;
    engine::Table tblVendor;
    ui::DataSource* dsVendor;
    ui::DBGrid* DBGrid1;
    QAction *mnuPrint, *mnuExport, *mnuExportLabels, *mnuCopyAddress, *mnuEmailAll, *mnuExit, *mnuNew,
        *mnuEdit, *mnuDelete, *mnuFind, *mnuImport, *mnuFilter, *mnuSortVendorNo, *mnuSortName, *mnuReceipts,
        *mnuInvoices, *mnuCheques, *mnuRefresh, *mnuVendorsHelp;
    QAction *popPhone, *popEMail, *popMap;
    QMenu* mnuSortBy;
    QPushButton *btnNew, *btnEdit, *btnDelete, *btnFilter, *btnFind;
    // The filter dialog, nullptr until the first Filter command.
    TfrmVendorsFilter* frmVendorsFilter = nullptr;

    // Caption, filter image and first row; sizes the window on its first showing.
    void FormShow() override;
    // Re-read, filter dialog reset, filter off.
    void resetFromMenu(bool existed) override;

    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    // firstKey: the character typed in the grid; null for the Find command.
    void btnFindClick(QChar firstKey = QChar());
    void mnuImportClick();
    void mnuPrintClick();
    void mnuExportClick();
    void mnuExportLabelsClick();
    void mnuEmailAllClick();
    void mnuCopyAddressClick();
    void mnuFilterClick();
    void imgFilterOffClick();
    void mnuSortVendorNoClick();
    void mnuSortNameClick();
    void mnuRefreshClick();
    // The current vendor's documents, each after its right, through the
    // openers "VendorReceipts", "VendorInvoices" and "VendorPayments".
    void mnuReceiptsClick();
    void mnuInvoicesClick();
    void mnuChequesClick();
    void popPhoneClick();
    void popEMailClick();
    void popMapClick();

    // Sets the filter expression on the list ("" switches it off) with its tick, caption and image.
    void applyFilter(const QString& expression);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildButtonBar();
    void buildGrid();
    void placeOnScreen();
    void resetFilter();
    void sortBy(const char* indexName, int column, QAction* item);
    void enablePopup();
    void showDocuments(const QString& kind, const QString& right, const QString& caption);
    qint64 currentVendorId();

    ui::ListWindowFrame* frame_;
};

}  // namespace vorlix::payables
