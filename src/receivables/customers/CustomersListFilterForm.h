// The filter dialog of the customers list ("Customers Filter"): by salesman,
// customer type, currency, country and suspension. The list keeps one; Cancel
// puts back the choices it had when shown, so it always shows the filter in force.
#pragma once

#include "receivables/customers/CustomersListFilter.h"
#include "shell/lists/PartyFilterDialog.h"

namespace vorlix::receivables {

class TfrmCustomers;

class TfrmCustomersFilter : public shell::PartyFilterDialog<CustomersFilterChoice> {
    Q_OBJECT
  public:
    explicit TfrmCustomersFilter(TfrmCustomers& customers);

    QComboBox *cboSalesman, *cboCustomerType, *cboCurrency;

    // The chosen ids, 0 when the combo is empty.
    qint64 SelectedSalesmanID() const;
    qint64 SelectedCustomerTypeID() const;
    qint64 SelectedCurrencyID() const;
    CustomersFilterChoice choice() const override;

  protected:
    void choose(const CustomersFilterChoice& choice) override;
    void fillLookups() override;
    void apply(const CustomersFilterChoice& choice) override;

  private:
    TfrmCustomers& customers_;
};

}  // namespace vorlix::receivables
