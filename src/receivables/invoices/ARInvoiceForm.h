// The entry window of one AR invoice: the header in "ARInv.DAT" (saved by the
// OK buttons, after the save checks) and its lines in "ARInvDet.DAT", stored as
// they are entered; Cancel writes back the lines as they were before the first
// change; the invoices list, when open, shows a saved invoice at once. Created
// for each use, modeless, freed on close; several may be open ("frmARInvoice",
// "frmARInvoice_1", ...). A posted invoice is read-only.
#pragma once

#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "receivables/invoices/InvoiceSaveChecks.h"
#include "receivables/invoices/InvoiceTaxes.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/EntryWindow.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {
class DBEdit;
class DBGrid;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::shell {
class DateEdit;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::receivables {

class TfrmARInvoice : public ui::EntryWindow {
    Q_OBJECT
  public:
    static const ledger::LinedDocumentLayout& layout();

    TfrmARInvoice();
    ~TfrmARInvoice() override;

    // A new invoice numbered from "ARInvCtl.DAT"; false when the user cancelled
    // the numbering (the window has closed itself).
    bool startNew();
    // The stored invoice `id`, its taxes shown; false when there is none.
    bool startEdit(qint64 id);

    engine::Table tblARInv, tblARInvDet;
    ui::DataSource dsARInv, dsARInvDet;
    ledger::LinedDocument document;

    enum class SaveButton { OK, Print, New };
    // The three OK buttons; false when the save was refused (message shown).
    bool btnOKClick(SaveButton button = SaveButton::OK);
    void btnCancelClick();
    void btnNewClick();     // a new line at the end
    void btnDeleteClick();  // the current line
    // The items list, inventory totals and sales history on the current line's item.
    void btnItemsClick();
    void btnInventoryTotalsClick();
    void btnSalesHistoryClick();
    // The item picker for the current line; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {});
    // The notes pop-up of the current line; `firstKey` is a key typed in the notes cell.
    void editNotes(const QString& firstKey = {});
    // Taxes, ship-to name and tax label of the current header.
    void ShowShipToAndTaxes();
    // The copy of the lines taken before the first line change.
    void SaveDetailLines();
    // The customer picker; `firstKey` is a key typed in a customer box.
    void chooseCustomer(const QString& firstKey = {});
    void btnCustomersClick();
    // The stock warning over every line (the warehouse changed); Cancel stops on the line.
    void CheckStockAvailable();
    // The point-of-sale payment of this invoice; after OK its fields in the header.
    void btnPOSPmtClick();
    // Takes the posted invoice back (refusals and question first); the window
    // then shows it as the disk holds it, unposted and editable.
    void btnUnpostClick();
    void btnProfitClick();
    void btnPaymentSummaryClick();
    void lblTaxClick();
    void lblCurrencyClick();
    void btnWarehousesClick();

    InvoiceTaxAmounts taxes() const { return taxes_; }
    QString taxLabelText() const;
    QString termsText() const;
    QString shipToText() const;
    QWidget* controlAt(InvoiceFocus focus) const;
    QLineEdit* customerNameBox() const { return editCustomerName; }
    shell::YearEdit* yearEdit() const { return editGLYear; }
    ui::DBGrid* grid() const { return DBGrid1; }

  protected:
    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormCreate();
    void setUpTables();
    void setUpLineEvents();
    void setUpLineFields();
    // The header after a line change: buckets, taxes and InvoiceAmount moved by the line's difference.
    void moveHeader(const TaxableBuckets& buckets, double lineDifference);
    // Buckets, taxes and InvoiceAmount from the stored lines; false (told) with a fourth tax code.
    bool recomputeFromLines();
    static engine::Database& database();
    QString warehouseName() const;
    // False when the user cancelled the warning for `quantity` of the item short in the warehouse.
    bool stockWarningAccepted(qint64 itemId, double quantity, bool askContinue);
    QWidget* buildHeader();
    QWidget* buildLines();
    QWidget* buildButtons();
    bool beginNewHeader();
    void customerChanged();
    void dsARInvDataChange();
    void enterHeaderEdit();
    void beforeLineChange();
    bool pending() const;
    bool runSaveChecks();
    bool saveHeader();
    bool saveWork(SaveButton button);
    bool dropWork();
    void afterSave(SaveButton button);
    void showInList();
    bool gridKey(QKeyEvent* event);
    // The whole notes of the line under `at` (grid viewport) when it lies in the notes column.
    QString notesHint(const QPoint& at);
    bool readOnlyCellKey(const QString& field);
    void moveToNextCell();
    QString currentColumnField() const;
    qint64 lineItemId();  // 0 without a line or an item
    void goToColumn(const QString& field);
    bool customerBoxKey(QLineEdit* box, QKeyEvent* event);
    bool readOnlyBoxKey(QObject* box);

    ui::DBEdit* editInvoiceNo;
    QLineEdit *editCustomerNo, *editCustomerName, *editShipToName;
    QPushButton *btnCustomer, *btnCustomers, *btnWarehouses, *btnPOSPmt, *btnProfit, *btnPaymentSummary;
    QPushButton* btnUnpost;
    shell::DateEdit* editInvoiceDate;
    ui::DBEdit* editGLPeriod;
    shell::YearEdit* editGLYear;
    ui::DBLookupComboBox* cboWarehouse;
    ui::DBEdit *editDescription, *editPurchaseOrderNo;
    ui::DBEdit *editInvoiceAmount, *editPaidAmount, *editOwing;
    QLabel *lblAddress, *lblShipToAddress, *lblTerms, *lblTax, *lblCurrency, *lblPosted;
    ui::DBGrid* DBGrid1;
    QPushButton *btnNew, *btnDelete;
    QPushButton *btnOK, *btnOKPrint, *btnOKNew, *btnCancel, *btnHelp;
    QWidget* Panel2;

    InvoiceTaxAmounts taxes_;
    double oldExtAmount_ = 0;  // the line being changed, before the change
    QString oldTaxCodes_;
    bool headerSaved_ = false;  // the header stored since the window began it
    bool sized_ = false;
};

}  // namespace vorlix::receivables
