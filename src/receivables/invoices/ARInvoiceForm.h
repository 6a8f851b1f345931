// The entry window of one AR invoice: the header in "ARInv.DAT" (saved by the
// OK buttons, after the save checks) and its lines in "ARInvDet.DAT", stored as
// they are entered; Cancel writes back the lines as they were before the first
// change; the invoices list, when open, shows a saved invoice at once. Created
// for each use, modeless, freed on close; several may be open ("frmARInvoice",
// "frmARInvoice_1", ...). A posted invoice is read-only.
#pragma once

#include "ledger/common/LinedDocumentWindow.h"
#include "receivables/invoices/InvoiceSaveChecks.h"
#include "receivables/invoices/InvoiceTaxes.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {
class DBEdit;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::shell {
class DateEdit;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::receivables {

class TfrmARInvoice : public ledger::LinedDocumentWindow {
    Q_OBJECT
  public:
    static const ledger::LinedDocumentLayout& layout();

    TfrmARInvoice();

    // A new invoice numbered from "ARInvCtl.DAT"; false when the user cancelled
    // the numbering (the window has closed itself).
    bool startNew();
    // The stored invoice `id`, its taxes shown; false when there is none.
    bool startEdit(qint64 id);

    // The invoice's header and lines under their own names.
    engine::Table &tblARInv = tblHeader, &tblARInvDet = tblLines;
    ui::DataSource &dsARInv = dsHeader, &dsARInvDet = dsLines;

    enum class SaveButton { OK, Print, New };
    // The three OK buttons; false when the save was refused (message shown).
    bool btnOKClick(SaveButton button = SaveButton::OK);
    // The items list, inventory totals and sales history on the current line's item.
    void btnItemsClick();
    void btnInventoryTotalsClick();
    void btnSalesHistoryClick();
    // The item picker for the current line; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {}) override;
    // The notes pop-up of the current line; `firstKey` is a key typed in the notes cell.
    void editNotes(const QString& firstKey = {});
    // Taxes, ship-to name and tax label of the current header.
    void ShowShipToAndTaxes();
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

  protected:
    bool beginNewHeader() override;
    void headerChanged() override;
    bool saveHeader() override;
    bool gridKey(QKeyEvent* event) override;
    void carryOnWithNew() override;
    bool untouchedNew() const override;
    bool pending() const override;
    QSize firstSize() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void customerChanged();
    bool runSaveChecks();
    void printLater();
    // The whole notes of the line under `at` (grid viewport) when it lies in the notes column.
    QString notesHint(const QPoint& at);
    bool readOnlyCellKey(const QString& field);
    qint64 lineItemId();  // 0 without a line or an item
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
    QLabel *lblAddress, *lblShipToAddress, *lblTerms, *lblTax, *lblCurrency;
    QPushButton *btnOK, *btnOKPrint, *btnOKNew, *btnCancel, *btnHelp;
    QWidget* Panel2;

    InvoiceTaxAmounts taxes_;
    double oldExtAmount_ = 0;  // the line being changed, before the change
    QString oldTaxCodes_;
};

}  // namespace vorlix::receivables
