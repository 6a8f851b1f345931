// The entry window of one customer payment received: the customer, how it was
// paid, the reference, the bank, the amount, the date with its period, and the
// lines that apply it to the customer's posted invoices. The payment and its
// rules live in ARPaymentEntry; this window shows them. Created for each use,
// modeless, freed on close; several may be open ("frmARPayment",
// "frmARPayment_1", ...), which is how posting knows one is open.
#pragma once

#include "ledger/common/PaymentWindow.h"
#include "receivables/payments/ARPaymentEntry.h"
#include "ui/controls/DataSource.h"

namespace vorlix::shell {
class DateEdit;
}

namespace vorlix::receivables {

class TfrmARPayment : public ledger::PaymentWindow {
    Q_OBJECT
  public:
    TfrmARPayment();
    ~TfrmARPayment() override;

    // The stored payment `id`; false when there is none.
    bool startEdit(qint64 id);

    ARPaymentEntry payment;
    ui::DataSource dsARPmt, dsARInvPmt;

    // Handlers, public for tests.
    void btnCustomerClick(const QString& firstKey = {});
    void cboPaidByChange(int item);
    QWidget* controlAt(PaymentFocus focus) const;
    // The lines.
    void btnDeleteClick();
    void popAutoCreateClick();
    void popInvoiceClick();
    // The picker of the current column; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {});
    QMenu* linesMenu() const { return popup; }

  protected:
    engine::Table& headerTable() override { return payment.tblARPmt; }
    ui::DataSource& headerSource() override { return dsARPmt; }
    engine::Table& lineTable() override { return payment.lines.tblARInvPmt; }
    ui::DataSource& lineSource() override { return dsARInvPmt; }
    ledger::LinedDocument& lineDocument() override { return payment.lines.document; }
    bool beginNewPayment() override;
    void headerChanged() override { dsARPmtDataChange(); }
    void pickParty(const QString& firstKey) override { btnCustomerClick(firstKey); }
    bool pending() const override { return payment.pending(); }
    bool saveWork() override;
    bool paymentSaved() const override { return payment.PaymentSaved; }
    bool dropWork() override;
    bool gridKey(QKeyEvent* event) override;
    bool refusesPartyKey(QKeyEvent* event) override;
    void gridFocusIn(QFocusEvent* event) override;
    bool headerKey(QObject* watched, QKeyEvent* event) override;

  private:
    void FormCreate();
    QWidget* buildHeader();
    QWidget* buildLines();
    void buildLinesMenu();
    void dsARPmtDataChange();
    bool gridEnter();
    bool gridDelete(const QString& field);
    void pickInvoice(const QString& firstKey);
    void pickAccount(const QString& field, const QString& firstKey);
    void editLine(const std::function<void()>& change);
    QString currentField() const;
    void focusColumn(const QString& field);

    QLineEdit *editCustomerNo, *editCustomerName;
    QToolButton *btnCustomer, *btnCustomers;
    shell::DateEdit* editPaymentDate;
};

}  // namespace vorlix::receivables
