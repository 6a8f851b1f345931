// The invoices list's filter dialog ("frmARInvoicesFilter"): a customer from
// the customer picker, a currency and the posted state, kept between uses;
// OK filters the list (with its Outstanding tick), Cancel puts back what it
// showed, Reset clears the choices.
#pragma once

#include "receivables/invoicelist/InvoiceListRules.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vorlix::receivables {

class TfrmARInvoices;

class TfrmARInvoicesFilter : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmARInvoicesFilter(TfrmARInvoices& list);

    qint64 SelectedCustomerID = 0;  // 0: none; set by the picker and by the customers list
    qint64 SelectedCurrencyID() const;
    void selectCurrency(qint64 id);  // 0: none
    InvoicesFilterChoice choice() const;

    // The customer picker (suspended customers too), replaying `firstKey`.
    void chooseCustomer(const QString& firstKey = {});
    void btnOKClick();
    void btnCancelClick();
    void btnResetClick();

    QLineEdit* editCustomer = nullptr;  // read-only: the chosen customer's name
    QComboBox* cboCurrency = nullptr;
    QRadioButton *optPostedYes = nullptr, *optPostedNo = nullptr, *optPostedAll = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void reloadCurrencies();
    void selectPosted(PostedChoice posted);

    TfrmARInvoices& list_;
    struct Shown {
        qint64 customerId = 0, currencyId = 0;
        QString customerText;
        PostedChoice posted = PostedChoice::All;
    } shown_;
};

}  // namespace vorlix::receivables
