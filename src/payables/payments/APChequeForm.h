// The entry window of one AP payment: the vendor, the bank it is paid from, how
// it is paid, the cheque or reference number, the date with its period, and
// Void for a spoiled cheque number. The row is saved by OK after its checks.
// Created for each use, modeless, freed on close; several may be open
// ("frmAPCheque", "frmAPCheque_1", ...), which is how posting knows one is open.
#pragma once

#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "payables/payments/APPaymentRules.h"
#include "ui/DataSource.h"
#include "ui/EntryWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vorlix::ui {
class DBEdit;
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

    engine::Table tblAPCheq;
    ui::DataSource dsAPCheq;
    ledger::LinedDocument document;  // NextSeq and the line snapshot of the invoice lines

    // Handlers, public for tests.
    bool btnOKClick(bool andNew = false);  // false when refused (message shown)
    void btnCancelClick();
    void btnVendorClick(const QString& firstKey = {});
    void cboPaidByChange(int item);
    void chkVoidClick(bool ticked);
    QWidget* controlAt(PaymentFocus focus) const;

  protected:
    ui::EntryCloseRule closeRule() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void dropWork();
    bool vendorKey(QKeyEvent* event);

    QLineEdit *editVendorNo, *editVendorName;
    QToolButton *btnVendor, *btnVendors, *btnBank;
    QLabel *lblPosted, *lblReconciled, *txtAddress, *txtTerms;
    ui::DBLookupComboBox* cboBank;
    QComboBox* cboPaidBy;
    ui::DBEdit *editChequeNo, *editGLPeriod, *editChequeAmount;
    shell::DateEdit* editChequeDate;
    shell::YearEdit* editGLYear;
    QCheckBox* chkVoid;
    QPushButton *btnOK, *btnOKNew, *btnCancel, *btnHelp;
    QWidget* Panel2;
    bool PaymentSaved = false;
    bool sized_ = false;
    bool filling_ = false;  // the window sets controls itself: their change handlers stay quiet
};

}  // namespace vorlix::payables
