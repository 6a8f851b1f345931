// The customers list ("frmCustomers"): every customer with address, phone,
// contact and balance, sorted by number or name, filtered by salesman, type,
// currency, country and suspension. Customers are created, edited, deleted,
// found, printed, exported, e-mailed, imported, mapped and dialled from here,
// and one customer's invoices, payments and sales history opened. One
// instance; closing hides it.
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

namespace vorlix::receivables {

class TfrmCustomersFilter;

class TfrmCustomers : public QMainWindow, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmCustomers(QWidget* parent = nullptr);
    ~TfrmCustomers() override;

    // The open list, nullptr when none.
    static TfrmCustomers* find();
    // Opens the list as the invoice and payment entries and the picker's "Add
    // or edit customers" do, after the right "Customers": filter reset, brought
    // up, positioned on `customerId` (first row when not listed). nullptr when
    // the right is refused.
    static TfrmCustomers* open(qint64 customerId);

    engine::Table tblCBalance;
    engine::Table tblCustomer;
    ui::DataSource* dsCustomer;
    ui::DBGrid* DBGrid1;
    QAction *mnuPrint, *mnuExport, *mnuExportLabels, *mnuCopyAddress, *mnuEmailAll, *mnuExit, *mnuNew,
        *mnuEdit, *mnuDelete, *mnuFind, *mnuImport, *mnuFilter, *mnuSortCustomerNo, *mnuSortName,
        *mnuInvoices, *mnuPayments, *mnuSalesHistory, *mnuRefresh, *mnuCustomersHelp;
    QAction *popPhone, *popEMail, *popMap;
    QMenu* mnuSortBy;
    QPushButton *btnNew, *btnEdit, *btnDelete, *btnFilter, *btnFind, *btnSales;
    // The filter dialog, nullptr until the first Filter command.
    TfrmCustomersFilter* frmCustomersFilter = nullptr;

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
    void mnuSortCustomerNoClick();
    void mnuSortNameClick();
    void mnuRefreshClick();
    void mnuInvoicesClick();
    void mnuPaymentsClick();
    void mnuSalesHistoryClick();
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
    void showDocuments(const QString& window, const QString& right, const QString& caption);
    qint64 currentCustomerId();

    ui::ListWindowFrame* frame_;
};

}  // namespace vorlix::receivables
