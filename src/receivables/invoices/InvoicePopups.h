// The two read-only pop-ups of the invoice window, created on first use and
// kept: the profit of the invoice's lines ("frmProfit") and the customer's
// payment summary ("frmCustPaymentSummary"). OK and Cancel are out of sight:
// Enter and Esc close them.
#pragma once

#include <QDate>
#include <QDialog>

class QLabel;

namespace vorlix::receivables {

class TfrmProfit : public QDialog {
    Q_OBJECT
  public:
    TfrmProfit();
    static TfrmProfit& instance();
    // Fills the figures of invoice `invoiceId` at the currency's rate.
    void FormShow(qint64 invoiceId, double exchangeRate);
    QLabel *lblPrice, *lblCost, *lblProfit, *lblCostPercent, *lblProfitPercent;
};

class TfrmCustPaymentSummary : public QDialog {
    Q_OBJECT
  public:
    TfrmCustPaymentSummary();
    static TfrmCustPaymentSummary& instance();
    void FormShow(qint64 customerId, const QDate& today);
    QLabel *lblCurrent, *lblOver30, *lblOver60, *lblOver90, *lblOwing, *lblTerms, *lblCreditLimit;
};

}  // namespace vorlix::receivables
