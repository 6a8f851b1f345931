// The entry window of one customer payment received: the customer, how it was
// paid, the reference, the bank, the amount, the date with its period, and the
// lines that apply it to the customer's posted invoices. The payment and its
// rules live in ARPaymentEntry; this window shows them. Created for each use,
// modeless, freed on close; several may be open ("frmARPayment",
// "frmARPayment_1", ...), which is how posting knows one is open.
#pragma once

#include "receivables/payments/ARPaymentEntry.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/DocumentButtons.h"
#include "ui/windows/EntryWindow.h"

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

namespace vorlix::receivables {

class TfrmARPayment : public ui::EntryWindow {
    Q_OBJECT
  public:
    TfrmARPayment();
    ~TfrmARPayment() override;

    // A new payment with the next id from "ARPmtCtl.DAT"; false when the user
    // cancelled the numbering (the window has closed itself).
    bool startNew();
    // The stored payment `id`; false when there is none.
    bool startEdit(qint64 id);

    ARPaymentEntry payment;
    ui::DataSource dsARPmt, dsARInvPmt;

    // Handlers, public for tests.
    bool btnOKClick(bool andNew = false);  // false when refused (message shown)
    void btnCancelClick();
    void btnCustomerClick(const QString& firstKey = {});
    void cboPaidByChange(int item);
    QWidget* controlAt(PaymentFocus focus) const;
    // The lines.
    void btnNewClick();
    void btnDeleteClick();
    void popAutoCreateClick();
    void popInvoiceClick();
    // The picker of the current column; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {});
    ui::DBGrid* grid() const { return DBGrid1; }
    QMenu* linesMenu() const { return popup; }

  protected:
    ui::EntryCloseRule closeRule() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool keepsEnter(const QWidget* focus) const override;

  private:
    void FormCreate();
    QWidget* buildHeader();
    QWidget* buildButtons();
    QWidget* buildLines();
    void buildLinesMenu();
    bool beginNewPayment();
    void dsARPmtDataChange();
    bool enterEdit();
    bool saveWork();
    bool dropWork();
    bool customerKey(QKeyEvent* event);
    bool gridKey(QKeyEvent* event);
    bool gridEnter();
    bool gridDelete(const QString& field);
    void pickInvoice(const QString& firstKey);
    void pickAccount(const QString& field, const QString& firstKey);
    void editLine(const std::function<void()>& change);
    void toFirstLine();
    QString currentField() const;
    void focusColumn(const QString& field);

    QLineEdit *editCustomerNo, *editCustomerName;
    QToolButton *btnCustomer, *btnCustomers, *btnBank;
    QLabel *lblPosted, *lblReconciled, *txtAddress;
    ui::DBLookupComboBox* cboBank;
    QComboBox* cboPaidBy;
    ui::DBEdit *editChequeNo, *editChequeAmount, *editGLPeriod;
    shell::DateEdit* editPaymentDate;
    shell::YearEdit* editGLYear;
    ui::DBGrid* DBGrid1;
    QMenu* popup;
    QAction* popOutstanding;
    QPushButton *btnNew, *btnDelete, *btnInvoice;
    ui::DocumentButtons documentButtons{};
    bool sized_ = false;
    bool filling_ = false;  // the window sets controls itself: their change handlers stay quiet
};

}  // namespace vorlix::receivables
