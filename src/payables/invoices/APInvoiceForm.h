// The entry window of one AP invoice: the header in "APInv.DAT" (saved by OK)
// and its GL distribution lines in "APInvDet.DAT", stored as they are entered;
// Cancel writes back the lines as they were before the first change; the
// invoices list, when open, shows a saved invoice at once. Created for each
// use, modeless, freed on close; several may be open ("frmAPInvoice",
// "frmAPInvoice_1", ...), which is how posting knows one is open.
#pragma once

#include "engine/Currency.h"
#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "payables/invoices/APInvoiceRules.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/DocumentButtons.h"
#include "ui/windows/EntryWindow.h"

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vorlix::ui {
class DBEdit;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::shell {
class DateEdit;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::payables {

class TfrmAPInvoice : public ui::EntryWindow {
    Q_OBJECT
  public:
    static const ledger::LinedDocumentLayout& layout();

    TfrmAPInvoice();
    ~TfrmAPInvoice() override;

    // A new invoice with the next id from "APInvCtl.DAT"; false when the user
    // cancelled the numbering (the window has closed itself).
    bool startNew();
    // The stored invoice `id`; false when there is none.
    bool startEdit(qint64 id);

    engine::Table tblAPInv, tblAPInvDet;
    ui::DataSource dsAPInv, dsAPInvDet;
    ledger::LinedDocument document;  // NextSeq, the line snapshot (DetailLinesSaved)
    engine::Currency LinesTotal;     // running total of the stored lines' GLAmount
    // Told with the id each time OK has written the header or Unpost has tried,
    // after the confirmation, whatever the outcome, as the invoices list is (a
    // window that follows the invoice, such as the receipts list, reads again).
    std::function<void(qint64)> onSaved;

    // The line and vendor handlers, detached by a caller that fills the invoice itself.
    void attachHandlers();
    void detachHandlers();

    // Handlers, public for the list window and tests.
    bool btnOKClick(bool andNew = false);  // false when refused (message shown)
    void btnCancelClick();
    void btnNewClick();
    void btnDeleteClick();
    // Takes the shown posted invoice back to unposted (APInvoiceUnposting).
    void btnUnpostClick();
    // The picker of the current column; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {});
    void btnVendorClick(const QString& firstKey = {});
    void btnVendorsClick();
    void btnGLAccountsClick();
    void mnuGLHistoryClick();

    ui::DBGrid* grid() const { return DBGrid1; }
    QWidget* controlAt(InvoiceFocus focus) const;

  protected:
    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    // The open invoices list shows the invoice `id`, then onSaved is told.
    void tellSaved(qint64 id);
    QWidget* buildHeader();
    QWidget* buildLines();
    QWidget* buildButtons();
    void setUpHeaderTable();
    void setUpLineTable();
    bool beginNewHeader();
    void dsAPInvDataChange();
    void enterHeaderEdit();
    void vendorChanged();
    void invoiceDateChanged();
    void amountsChanged();
    void fillDefaultLines(qint64 vendorId);
    void beforeLineChange(engine::Dataset& line, bool inserting);
    bool pending() const;
    bool saveHeader();
    bool saveWork();
    bool dropWork();
    bool gridKey(QKeyEvent* event);
    bool vendorKey(QLineEdit* edit, QKeyEvent* event);
    void moveToNextCell();
    QString currentField() const;
    void readOnlyBox(QObject* edit);

    QLineEdit *editVendorNo, *editVendorName;
    QToolButton *btnVendor, *btnVendors;
    QLabel *lblPosted, *lblAddress, *lblTerms;
    QPushButton* btnUnpost;
    ui::DBEdit *editInvoiceNo, *editPurchaseOrderNo, *editDescription;
    QWidget *rowPurchaseOrder, *rowDescription;
    ui::DBEdit *editInvoiceAmount, *editPaidAmount, *editOwing;
    shell::DateEdit *editInvoiceDate, *editDueDate;
    ui::DBEdit *editDiscountDate, *editGLPeriod, *editDiscPC, *editDiscountAmount;
    shell::YearEdit* editGLYear;
    ui::DBGrid* DBGrid1;
    QMenu* popup;
    QPushButton *btnNew, *btnDelete, *btnGLAccounts, *btnHistory;
    ui::DocumentButtons documentButtons{};
    engine::Currency oldLineAmount_;
    bool handlersAttached_ = true;
    bool sized_ = false;
    bool invoiceSaved_ = false;
    bool cancelling_ = false;
};

}  // namespace vorlix::payables
