// The invoices list's filter dialog ("frmARInvoicesFilter"): a customer from
// the customer picker, a currency and the posted state, kept between uses;
// OK filters the list (with its Outstanding tick), Cancel puts back what it
// showed, Reset clears the choices.
#pragma once

#include "receivables/invoicelist/InvoiceListRules.h"
#include "shell/lists/ListFilterDialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vorlix::receivables {

class TfrmARInvoices;

class TfrmARInvoicesFilter : public shell::ChoiceFilterDialog<InvoicesFilterChoice> {
    Q_OBJECT
  public:
    explicit TfrmARInvoicesFilter(TfrmARInvoices& list);

    qint64 SelectedCustomerID = 0;  // 0: none; set by the picker and by the customers list
    qint64 SelectedCurrencyID() const;
    void selectCurrency(qint64 id);  // 0: none
    InvoicesFilterChoice choice() const override;
    void setChoice(const InvoicesFilterChoice& choice) override;

    // The customer picker (suspended customers too), replaying `firstKey`.
    void chooseCustomer(const QString& firstKey = {});

    QLineEdit* editCustomer = nullptr;  // read-only: the chosen customer's name
    QComboBox* cboCurrency = nullptr;
    QRadioButton *optPostedYes = nullptr, *optPostedNo = nullptr, *optPostedAll = nullptr;

  protected:
    void reloadLookups() override;
    void applyChoices() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TfrmARInvoices& list_;
};

}  // namespace vorlix::receivables
