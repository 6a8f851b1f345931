// The entry window of one AP payment: the vendor, the bank it is paid from, how
// it is paid, the cheque or reference number, the date with its period, and
// Void for a spoiled cheque number. The row is saved by OK after its checks.
// Created for each use, modeless, freed on close; several may be open
// ("frmAPCheque", "frmAPCheque_1", ...), which is how posting knows one is open.
#pragma once

#include "engine/Currency.h"
#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "payables/payments/APPaymentLineRules.h"
#include "payables/payments/APPaymentRules.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/DocumentButtons.h"
#include "ui/windows/EntryWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vorlix::ui {
class DBEdit;
class DBGrid;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::shell {
class DateEdit;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::payables {

class TfrmAPCheque : public ui::EntryWindow {
    Q_OBJECT
  public:
    static const ledger::LinedDocumentLayout& layout();

    TfrmAPCheque();
    ~TfrmAPCheque() override;

    // A new payment with the next id from "APChqCtl.DAT"; false when the user
    // cancelled the numbering (the window has closed itself).
    bool startNew();
    // The stored payment `id`; false when there is none.
    bool startEdit(qint64 id);

    engine::Table tblAPCheq, tblAPInvChq;
    engine::Table tblAPInv;  // read-only: the invoices the lines show
    ui::DataSource dsAPCheq, dsAPInvChq;
    ledger::LinedDocument document;  // NextSeq and the line snapshot of the invoice lines
    PaymentLineIndex lineIndex;      // LineInvoiceIDs and LineSeqs

    // Handlers, public for tests.
    bool btnOKClick(bool andNew = false);  // false when refused (message shown)
    void btnCancelClick();
    void btnVendorClick(const QString& firstKey = {});
    void cboPaidByChange(int item);
    void chkVoidClick(bool ticked);
    QWidget* controlAt(PaymentFocus focus) const;
    // The invoice lines.
    void btnNewClick();
    void btnDeleteClick();
    void popAutoCreateClick();
    void popInvoiceClick();
    // The picker of the invoice column; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {});
    // Reads the stored lines' invoices and Seqs again (after lines were stored from outside).
    void readLineIndex();
    ui::DBGrid* grid() const { return DBGrid1; }

  protected:
    ui::EntryCloseRule closeRule() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool keepsEnter(const QWidget* focus) const override;

  private:
    void FormCreate();
    void setUpTable();
    QWidget* buildHeader();
    QWidget* buildButtons();
    bool beginNewPayment();
    void dsAPCheqDataChange();
    bool enterEdit();
    void vendorChosen();
    bool pending() const;
    APPaymentHeader header() const;
    bool savePayment();
    bool saveWork();
    bool dropWork();  // false when the lines could not be written back (the message shown)
    bool vendorKey(QKeyEvent* event);
    void setUpLineTable();
    QWidget* buildLines();
    void beforeLineChange(engine::Dataset& line, bool inserting);
    void lineBeforePost(engine::Dataset& line);
    void lineAfterPost(engine::Dataset& line);
    void lineAfterDelete();
    void setChequeAmount(std::optional<engine::Currency> amount);
    bool autoCreateLines();
    bool gridKey(QKeyEvent* event);
    void toFirstLine();  // Page Down outside the grid
    QString currentField() const;
    void focusColumn(const QString& field);

    QLineEdit *editVendorNo, *editVendorName;
    QToolButton *btnVendor, *btnVendors, *btnBank;
    QLabel *lblPosted, *lblReconciled, *txtAddress, *txtTerms;
    ui::DBLookupComboBox* cboBank;
    QComboBox* cboPaidBy;
    ui::DBEdit *editChequeNo, *editGLPeriod, *editChequeAmount;
    shell::DateEdit* editChequeDate;
    shell::YearEdit* editGLYear;
    QCheckBox* chkVoid;
    ui::DBGrid* DBGrid1;
    QMenu* popup;
    QAction* popOutstanding;
    QPushButton *btnNew, *btnDelete, *btnInvoice;
    engine::Currency oldPaymentAmount_;
    int deletedSeq_ = 0;
    ui::DocumentButtons documentButtons{};
    bool PaymentSaved = false;
    bool sized_ = false;
    bool filling_ = false;  // the window sets controls itself: their change handlers stay quiet
};

}  // namespace vorlix::payables
