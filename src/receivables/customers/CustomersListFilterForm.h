// The filter dialog of the customers list ("Customers Filter"): by salesman,
// customer type, currency, country and suspension. The list keeps one; Cancel
// puts back the choices it had when shown, so it always shows the filter in force.
#pragma once

#include "receivables/customers/CustomersListFilter.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorlix::receivables {

class TfrmCustomers;

class TfrmCustomersFilter : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmCustomersFilter(TfrmCustomers& customers);

    QComboBox *cboSalesman, *cboCustomerType, *cboCurrency;
    QLineEdit* editCountry;
    QRadioButton *optSuspendedYes, *optSuspendedNo, *optSuspendedAll;
    QPushButton *btnOK, *btnCancel, *btnReset;

    // The chosen ids, 0 when the combo is empty.
    qint64 SelectedSalesmanID() const;
    qint64 SelectedCustomerTypeID() const;
    qint64 SelectedCurrencyID() const;
    CustomersFilterChoice choice() const;

    void FormShow();
    // Applies the choices to the list (no choice switches its filter off) and closes.
    void btnOKClick();
    void btnCancelClick();
    // Empties the combos and the country and selects "All"; the list is not touched.
    void btnResetClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void choose(const CustomersFilterChoice& choice);

    TfrmCustomers& customers_;
    CustomersFilterChoice shown_;
};

}  // namespace vorlix::receivables
