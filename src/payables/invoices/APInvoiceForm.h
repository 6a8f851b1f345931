// The entry window of one AP invoice: the header in "APInv.DAT" (saved by OK)
// and its GL distribution lines in "APInvDet.DAT", stored as they are entered;
// Cancel writes back the lines as they were before the first change; the
// invoices list, when open, shows a saved invoice at once. Created for each
// use, modeless, freed on close; several may be open ("frmAPInvoice",
// "frmAPInvoice_1", ...), which is how posting knows one is open.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/LinedDocumentWindow.h"
#include "payables/invoices/APInvoiceRules.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vorlix::ui {
class DBEdit;
}

namespace vorlix::shell {
class DateEdit;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::payables {

class TfrmAPInvoice : public ledger::LinedDocumentWindow {
    Q_OBJECT
  public:
    static const ledger::LinedDocumentLayout& layout();

    TfrmAPInvoice();

    // A new invoice with the next id from "APInvCtl.DAT"; false when the user
    // cancelled the numbering (the window has closed itself).
    bool startNew();
    // The stored invoice `id`; false when there is none.
    bool startEdit(qint64 id);

    // The invoice's header and lines under their own names.
    engine::Table &tblAPInv = tblHeader, &tblAPInvDet = tblLines;
    ui::DataSource &dsAPInv = dsHeader, &dsAPInvDet = dsLines;
    engine::Currency LinesTotal;  // running total of the stored lines' GLAmount
    // Told with the id each time OK has written the header or Unpost has tried,
    // after the confirmation, whatever the outcome, as the invoices list is (a
    // window that follows the invoice, such as the receipts list, reads again).
    std::function<void(qint64)> onSaved;

    // The line and vendor handlers, detached by a caller that fills the invoice itself.
    void attachHandlers();
    void detachHandlers();

    // Handlers, public for the list window and tests.
    // Takes the shown posted invoice back to unposted (APInvoiceUnposting).
    void btnUnpostClick();
    // The picker of the current column; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {}) override;
    void btnVendorClick(const QString& firstKey = {});
    void btnVendorsClick();
    void btnGLAccountsClick();
    void mnuGLHistoryClick();

    QWidget* controlAt(InvoiceFocus focus) const;

  protected:
    bool beginNewHeader() override;
    void headerChanged() override;
    bool saveHeader() override;
    bool gridKey(QKeyEvent* event) override;
    void carryOnWithNew() override;
    void documentSaved(qint64 id) override;
    bool untouchedNew() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    // The open invoices list shows the invoice `id`, then onSaved is told.
    void tellSaved(qint64 id);
    QWidget* buildHeader();
    void setUpHeaderTable();
    void setUpLineTable();
    void vendorChanged();
    void fillDefaultLines(qint64 vendorId);
    void beforeLineChange(engine::Dataset& line, bool inserting);
    bool vendorKey(QLineEdit* edit, QKeyEvent* event);
    void readOnlyBox(QObject* edit);

    QLineEdit *editVendorNo, *editVendorName;
    QToolButton *btnVendor, *btnVendors;
    QLabel *lblAddress, *lblTerms;
    QPushButton* btnUnpost;
    ui::DBEdit *editInvoiceNo, *editPurchaseOrderNo, *editDescription;
    QWidget *rowPurchaseOrder, *rowDescription;
    ui::DBEdit *editInvoiceAmount, *editPaidAmount, *editOwing;
    shell::DateEdit *editInvoiceDate, *editDueDate;
    ui::DBEdit *editDiscountDate, *editGLPeriod, *editDiscPC, *editDiscountAmount;
    shell::YearEdit* editGLYear;
    engine::Currency oldLineAmount_;
    bool handlersAttached_ = true;
};

}  // namespace vorlix::payables
