// The point-of-sale payment of an unposted AR invoice ("frmARInvoicePOSPmt"):
// amount, paid by, reference and bank, checked by OK. Created on first use and
// kept; the invoice window hands the values over before it runs and reads them after OK.
#pragma once

#include <QDialog>
#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;

namespace vorlix::receivables {

class TfrmARInvoicePOSPmt : public QDialog {
    Q_OBJECT
  public:
    TfrmARInvoicePOSPmt();
    static TfrmARInvoicePOSPmt& instance();

    void SetPmtAmount(double amount);
    double GetPmtAmount() const { return amount_; }
    double InvoiceAmount = 0;
    QVariant CurrencyID;
    QVariant PaidBy, BankID;
    QString currencyName;

    // Shows the values handed over (the bank of the invoice's currency when the
    // one given does not fit) with the focus on the amount.
    void FormShow();
    void cboPOSPmtPaidByChange();
    void btnPayAllClick();
    // False when refused (the message shown, the focus on the control).
    bool btnOKClick();

    QLineEdit *editPOSPmtAmount, *editPOSPmtReference;
    QComboBox *cboPOSPmtPaidBy, *cboPOSPmtBank;

  private:
    void readAmount();
    void showAmount();
    QLabel* lblCurrency;
    double amount_ = 0;
};

}  // namespace vorlix::receivables
